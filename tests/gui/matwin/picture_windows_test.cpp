// The picture windows: the polynomial's picture drawn where the model's numbers say, both
// pictures saved as PNG and SVG and printed into a PDF file, and the menus that open them.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QSvgRenderer>
#include <filesystem>

#include "app/frame/geometry_messages.h"
#include "app/frame/report_picture_messages.h"
#include "gui/frame/frame_fixture.h"
#include "gui/frame/picture_menus.h"
#include "gui/matwin/geometry_canvas.h"
#include "gui/matwin/geometry_win.h"
#include "gui/matwin/picture_commands.h"
#include "gui/matwin/picture_windows.h"
#include "gui/matwin/poly_picture_canvas.h"
#include "gui/matwin/poly_picture_win.h"
#include "gui/toolkit/printing.h"

namespace tabulo {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty array, so a file that was not written fails the
// caller's check of its content instead of stopping the test here.
QByteArray FileBytes(const fs::path& path) {
  QFile file(QString::fromStdString(path.string()));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pages of a PDF as its page objects count them.
int PdfPages(const fs::path& path) {
  // The character class after "Page" keeps "/Type /Pages", the page tree's nodes, out of the
  // count. Latin-1 turns each byte into one character, so the binary streams in the file do no
  // harm. Only page objects written as plain text are found.
  return int(QString::fromLatin1(FileBytes(path)).count(QRegularExpression("/Type\\s*/Page[^s]")));
}

// Finds the application's top-level windows of class W, hidden ones included. Their order is Qt's,
// so the tests below take element 0 only after asserting that there is exactly one.
template <class W>
std::vector<W*> Windows() {
  std::vector<W*> found;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (auto* typed = qobject_cast<W*>(w)) found.push_back(typed);
  return found;
}

// Gives each test an empty matrix store's surroundings from FrameTest plus a scratch folder, and
// two helpers that open a picture window directly, without the menus. Windows from the helpers
// belong to the test body; those opened by menus or commands have no owner there and are deleted
// by the destructor.
class PictureWindowsTest : public test::FrameTest {
 protected:
  // The process number keeps test processes that run at the same time out of each other's folder.
  fs::path folder = fs::temp_directory_path() / ("tabulo-pictures-" + std::to_string(getpid()));

  PictureWindowsTest() { fs::create_directories(folder); }
  ~PictureWindowsTest() override {
    // The loop walks a copy of Qt's list, so deleting a window does not disturb it. This
    // destructor runs before the base fixture's, so the windows go while the members they were
    // given, such as the model, still exist.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<TGeometryWin*>(w) || qobject_cast<TPolyPictureWin*>(w)) delete w;
    fs::remove_all(folder);
  }

  // Letters count from 1 here and in Store, but the model's call takes them from 0, hence letter -
  // 1. The check is an EXPECT because an ASSERT returns nothing and cannot stand in a function
  // with a result.
  std::unique_ptr<TPolyPictureWin> OpenPoly(int letter) {
    PolyPicture facts;
    std::string text;
    EXPECT_EQ(model.ReportPicture(letter - 1, facts, text), kOk);
    auto w = std::make_unique<TPolyPictureWin>(model, facts, text, LetterName(letter), nullptr);
    // The unique_ptr owns the window; if closing deleted it too, it would be deleted twice.
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    ShowAt(*w, 860, 600);
    return w;
  }
  std::unique_ptr<TGeometryWin> OpenGeometry(int letter) {
    MatrixGeometry facts;
    std::string text;
    EXPECT_EQ(model.Geometry(letter - 1, facts, text), kOk);
    auto w = std::make_unique<TGeometryWin>(model, facts, text, LetterName(letter), nullptr);
    w->setAttribute(Qt::WA_DeleteOnClose, false);
    ShowAt(*w, 520, 640);
    return w;
  }
};

// The entries give, in order, the roots 2 and 3; the root 1 twice; i and -i; 2 with i and -i; and
// 2 + 2cos(k*pi/5) for k = 1 to 4, about 3.62, 2.62, 1.38 and 0.38. The loop compares no pixels:
// it checks that the model has a picture for each matrix and saves it to be looked at.
TEST_F(PictureWindowsTest, PicturesOfPolynomials) {
  const struct {
    const char* name;
    int n;
    std::vector<int> entries;
  } cases[] = {
      {"poly_two_roots", 2, {2, 0, 0, 3}},
      {"poly_double_root", 2, {1, 1, 0, 1}},
      {"poly_quarter_turn", 2, {0, -1, 1, 0}},
      {"poly_turn_and_stretch", 3, {0, -1, 0, 1, 0, 0, 0, 0, 2}},
      {"poly_four_roots", 4, {2, 1, 0, 0, 1, 2, 1, 0, 0, 1, 2, 1, 0, 0, 1, 2}},
  };
  int letter = 1;
  for (const auto& c : cases) {
    // The letter moves on only after OpenPoly has taken it, so storing and opening use the same
    // one and each case has its own matrix.
    Store(mkReal, letter, c.n, c.n, c.entries);
    auto w = OpenPoly(letter++);
    test::SavePicture(*w, c.name);
  }
}

TEST_F(PictureWindowsTest, RootsAreDrawnWhereTheModelPutsThem) {
  // p = (x - 2)(x^2 + 1): the root dots of 2 on the graph's axis and of 2, i and -i in the plane.
  Store(mkReal, 1, 3, 3, {0, -1, 0, 1, 0, 0, 0, 0, 2});
  auto w = OpenPoly(1);
  TPolyPictureCanvas& canvas = w->canvas();
  const PolyPicture& g = canvas.picture();
  QImage image = canvas.grab().toImage();
  QRectF graph, plane;
  // Panels gives the two drawing areas for a canvas of this size, so the test looks where the
  // canvas itself lays them out instead of repeating its margins.
  TPolyPictureCanvas::Panels(canvas.size(), graph, plane);
  // Accepts a range of reds, so small differences in shade at the dot's centre do not matter.
  auto red = [&](QPointF at) {
    QColor c = image.pixelColor(at.toPoint());
    return c.red() > 150 && c.green() < 90 && c.blue() < 90;
  };
  // Maps a complex number linearly from the picture's window to pixels. Imaginary parts grow
  // upwards while pixel rows grow downwards, so the height is taken off the bottom edge.
  auto inPlane = [&](Real re, Real im) {
    return QPointF(plane.left() + double((re - g.reLow) / (g.reHigh - g.reLow)) * plane.width(),
                   plane.bottom() - double((im - g.imLow) / (g.imHigh - g.imLow)) * plane.height());
  };
  EXPECT_TRUE(red(inPlane(2, 0)));
  EXPECT_TRUE(red(inPlane(0, 1)));
  EXPECT_TRUE(red(inPlane(0, -1)));
  // 1 is no root, as p(1) = (1 - 2)(1 + 1) = -2; this shows that the test for red does not pass
  // everywhere.
  EXPECT_FALSE(red(inPlane(1, 0)));
  // The pixel row of the value 0 on the graph. With low = -3 and high = 1, for example, it would
  // lie 3/4 of the height above the bottom.
  double zero = graph.bottom() - double(-g.low / (g.high - g.low)) * graph.height();
  double two = graph.left() + double((2 - g.left) / (g.right - g.left)) * graph.width();
  EXPECT_TRUE(red({two, zero}));
}

TEST_F(PictureWindowsTest, BothPicturesSaveAsPngAndSvgAndPrintOnOnePage) {
  Store(mkReal, 1, 2, 2, {1, 1, 0, 1});
  auto geometry = OpenGeometry(1);
  auto poly = OpenPoly(1);
  // Both canvases go through the same steps as their common base class, which is all that saving
  // and printing need.
  TPictureCanvas* canvases[] = {&geometry->canvas(), &poly->canvas()};
  for (TPictureCanvas* canvas : canvases) {
    std::string name = canvas->objectName().toStdString();
    QString png = QString::fromStdString((folder / (name + ".png")).string());
    // The capitals check that the ending picks the format whatever its case.
    QString svg = QString::fromStdString((folder / (name + ".SVG")).string());
    ASSERT_TRUE(SavePicture(*canvas, png, "figura")) << name;
    QImage image(png);
    EXPECT_EQ(image.size(), canvas->size()) << name;
    ASSERT_TRUE(SavePicture(*canvas, svg, "figura")) << name;
    QByteArray text = FileBytes(svg.toStdString());
    EXPECT_TRUE(text.contains("<svg")) << name;
    EXPECT_TRUE(text.contains("<title>figura</title>")) << name;
    // The SVG reads back as a picture of the canvas's size; drawn again for review.
    QSvgRenderer renderer(svg);
    ASSERT_TRUE(renderer.isValid()) << name;
    EXPECT_EQ(renderer.viewBox(), QRect(QPoint(0, 0), canvas->size())) << name;
    QImage drawn(canvas->size(), QImage::Format_ARGB32);
    // The SVG is drawn over white, so pixels it leaves alone stay white; the count of inked pixels
    // below depends on this.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    renderer.render(&painter);
    painter.end();
    drawn.save(qEnvironmentVariable("TABULO_PICTURES", ".") + "/svg_" + canvas->objectName() +
               ".png");
    if (canvas == &poly->canvas()) {
      // The unit circle around 0 reaches past the plane's window [0, 2] x [-1, 1]: the file
      // keeps no clip, so the picture cuts it itself, and the gap left of the window stays
      // white.
      QRectF graph, plane;
      TPolyPictureCanvas::Panels(canvas->size(), graph, plane);
      int inked = 0;
      // Scans the strip between the two panels, keeping a few pixels off the graph and more off
      // the plane. Uncut, the circle's point -1 would lie half the plane's width left of the
      // window, since the window starts at 0 and is 2 wide.
      for (int x = int(graph.right()) + 4; x < int(plane.left()) - 45; ++x)
        for (int y = int(plane.top()) + 1; y < int(plane.bottom()); ++y)
          inked += drawn.pixelColor(x, y) != Qt::white;
      EXPECT_EQ(inked, 0);
    }
    fs::path pdf = folder / (name + ".pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    ASSERT_TRUE(PrintPicture(*canvas, printer, "figura")) << name;
    EXPECT_TRUE(FileBytes(pdf).startsWith("%PDF")) << name;
    // The file is read while the printer object still exists, so PrintPicture must have finished
    // the document before it returns.
    EXPECT_EQ(PdfPages(pdf), 1) << name;
    // A folder that does not exist takes neither.
    EXPECT_FALSE(SavePicture(*canvas, "/nonexistent-folder/x.png", "figura")) << name;
    EXPECT_FALSE(SavePicture(*canvas, "/nonexistent-folder/x.svg", "figura")) << name;
  }
}

TEST_F(PictureWindowsTest, TheSaveCommandAsksForTheNameAndBeforeOverwriting) {
  Store(mkReal, 1, 2, 2, {2, 0, 0, -1});
  auto w = OpenGeometry(1);
  TPictureCommands& commands = w->commands();
  fs::path svg = folder / "geometria.svg";
  scripted.savePaths = {svg.string()};
  commands.SaveCommand();
  EXPECT_TRUE(FileBytes(svg).contains("<svg"));
  // An existing file stays when the overwrite question is answered no.
  fs::path kept = folder / "kept.png";
  // Opening for writing creates the file with no bytes, and the temporary closes it at once. A
  // picture saved over it would make the size more than 0.
  QFile(QString::fromStdString(kept.string())).open(QIODevice::WriteOnly);
  scripted.savePaths = {kept.string()};
  scripted.overwriteAnswers = {false};
  commands.SaveCommand();
  EXPECT_EQ(fs::file_size(kept), 0u);
  EXPECT_EQ(scripted.log.back(), "overwrite -> no");
  // A file that cannot be written is a message; a cancelled dialog is nothing.
  scripted.savePaths = {"/nonexistent-folder/x.png", ""};
  commands.SaveCommand();
  commands.SaveCommand();
  // The list covers the whole test, so the successful save and the refused overwrite must not have
  // raised an error either.
  EXPECT_EQ(scripted.Errors(), std::vector<Status>{kCannotSave});
}

TEST_F(PictureWindowsTest, ThePrintCommandPrintsWhereThePrinterSetUpSays) {
  Store(mkReal, 1, 3, 3, {0, -1, 0, 1, 0, 0, 0, 0, 2});
  auto w = OpenPoly(1);
  // The printer choice is shared by the whole program; this copy is put back after printing so
  // that later tests do not print into this file.
  PrinterChoice saved = CurrentPrinterChoice();
  fs::path pdf = folder / "polinomio.pdf";
  CurrentPrinterChoice().format = QPrinter::PdfFormat;
  CurrentPrinterChoice().outputFile = QString::fromStdString(pdf.string());
  // Has to be set up before the command, which waits inside its dialog until something accepts it.
  test::WhenModal([](QWidget& dialog) { qobject_cast<QDialog*>(&dialog)->accept(); });
  w->commands().PrintCommand();
  CurrentPrinterChoice() = saved;
  EXPECT_EQ(PdfPages(pdf), 1);
  EXPECT_TRUE(scripted.log.empty());
}

// Looks in the menu bar's second menu for a submenu by its title without the shortcut mark. The
// result is null when the current mode does not offer it, so callers look again after each change
// of mode.
QMenu* Submenu(TMatFrame& frame, const QString& title) {
  QMenu* calc = frame.menuBar()->actions().value(1)->menu();
  for (QAction* a : calc->actions())
    if (a->menu() && a->menu()->title().remove('&') == title) return a->menu();
  return nullptr;
}

TEST_F(PictureWindowsTest, TheCalcMenuListsTheLettersOfEachMode) {
  const QString geometry = "Geometria", poly = QString::fromUtf8("Gráfico do polinômio");
  Store(mkReal, 1, 2, 2, {1, 2, 2, 4});
  Store(mkReal, 3, 3, 2, {1, 2, 3, 4, 5, 6});
  ASSERT_NE(Submenu(*frame, geometry), nullptr);
  ASSERT_NE(Submenu(*frame, poly), nullptr);
  QList<QAction*> letters = Submenu(*frame, geometry)->actions();
  // Letters 1 and 3 hold matrices and 2 is empty, so the list is A and C. C is listed although it
  // is 3 by 2; the refusal comes when it is chosen.
  ASSERT_EQ(letters.size(), 2);
  EXPECT_EQ(letters[0]->text(), "A ...");
  EXPECT_EQ(letters[1]->text(), "C ...");
  EXPECT_EQ(Submenu(*frame, poly)->actions().size(), 2);
  // Each letter opens its window; a matrix without a picture is the model's message.
  letters[0]->trigger();
  Submenu(*frame, poly)->actions()[0]->trigger();
  letters[1]->trigger();
  Submenu(*frame, poly)->actions()[1]->trigger();
  EXPECT_EQ(Windows<TGeometryWin>().size(), 1u);
  EXPECT_EQ(Windows<TPolyPictureWin>().size(), 1u);
  EXPECT_EQ(scripted.Errors(),
            (std::vector<Status>{geometry_msg::kNotSmallSquare, picture_msg::kNotSquareReal}));
  // Integer mode has the geometry only, complex mode neither.
  model.SwitchMode(2);
  Store(mkInteger, 2, 2, 2, {1, 1, 0, 1});
  ASSERT_NE(Submenu(*frame, geometry), nullptr);
  // Only the integer B counts here; the real A and C are still stored but do not appear.
  EXPECT_EQ(Submenu(*frame, geometry)->actions().size(), 1);
  EXPECT_EQ(Submenu(*frame, poly), nullptr);
  model.SwitchMode(1);
  EXPECT_EQ(Submenu(*frame, geometry), nullptr);
  EXPECT_EQ(Submenu(*frame, poly), nullptr);
}

TEST_F(PictureWindowsTest, AMatrixWindowOpensThePicturesOfItsOwnMatrixInAnyMode) {
  // Both matrices are letter A, each in its own mode. The real one has determinant 2 * 3 = 6 and
  // the integer one -1, so the area in the window tells which was used.
  MatrixDocument& real = Store(mkReal, 1, 2, 2, {2, 0, 0, 3});
  Store(mkInteger, 1, 3, 3, {1, 0, 0, 0, 1, 0, 0, 0, -1});
  model.SwitchMode(2);
  // The real A's window, still open in integer mode, shows the real A.
  Window(real).RunCommand(kGeometryCommand);
  Window(real).RunCommand(kPolyPictureCommand);
  ASSERT_EQ(Windows<TGeometryWin>().size(), 1u);
  QString words;
  // The labels are joined so that the check does not depend on which of them holds the area.
  for (QLabel* l : Windows<TGeometryWin>()[0]->findChildren<QLabel*>()) words += l->text();
  EXPECT_TRUE(words.contains(QString::fromUtf8("área orientada: 6"))) << words.toStdString();
  ASSERT_EQ(Windows<TPolyPictureWin>().size(), 1u);
  EXPECT_EQ(Windows<TPolyPictureWin>()[0]->canvas().picture().realRoots.size(), 2u);
  EXPECT_TRUE(scripted.Errors().empty());
}

}  // namespace
}  // namespace tabulo
