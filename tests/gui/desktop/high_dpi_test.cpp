#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <fstream>
#include <map>
#include <sstream>

#include "app/toolkit/colours.h"
#include "gui/frame/frame_fixture.h"
#include "gui/toolkit/col_win.h"
#include "gui/toolkit/t_dlg.h"

// The same windows on a screen of twice the pixel density: every length of the grid, the
// dialogs and the colour window doubles in device pixels, while the counts (entries that fit,
// the colour under a click) stay as they are. Each screen runs in a process of its own, as the
// pixel ratio is fixed when the application starts.
namespace tabulo::test {
namespace {

// The probe: the windows' measures in device pixels, as "px NAME VALUE" for lengths and
// "n NAME VALUE" for counts, written to the file TABULO_PROBE_OUT names.
class ScaleProbe : public FrameTest {
 protected:
  std::ostringstream out;
  qreal ratio = 1;

  void Length(const std::string& name, int logical) {
    out << "px " << name << " " << std::lround(logical * ratio) << "\n";
  }
  void Pixels(const std::string& name, int devicePixels) {
    out << "px " << name << " " << devicePixels << "\n";
  }
  void Count(const std::string& name, int n) { out << "n " << name << " " << n << "\n"; }
  void Rect(const std::string& name, const QRect& r) {
    Length(name + ".x", r.x());
    Length(name + ".y", r.y());
    Length(name + ".w", r.width());
    Length(name + ".h", r.height());
  }

  void Grid() {
    MatrixDocument& a = Store(mkReal, 1, 40, 40);  // scrolls both ways
    TMatWin& w = Window(a);
    ShowAt(w, 600, 400);
    w.gridArea()->repaint();
    const GridLayout& l = w.layout();
    Length("grid.columnWidth", l.columnWidth);
    Length("grid.rowHeight", l.rowHeight);
    Length("grid.rowLabelWidth", l.rowLabelWidth);
    Length("grid.columnLabelWidth", l.columnLabelWidth);
    Length("grid.left", l.gridLeft);
    Length("grid.top", l.gridTop);
    Length("grid.margin", l.margin);
    Length("grid.barThickness", l.barThickness);
    Rect("grid.horizontalBar", w.horizontalBar()->geometry());
    Rect("grid.verticalBar", w.verticalBar()->geometry());
    Count("grid.visibleRows", a.visibleRows);
    Count("grid.visibleColumns", a.visibleColumns);
    // The picture is drawn in the screen's own pixels, not enlarged from a coarser one.
    Pixels("grid.picture.w", w.picture().width());
    Pixels("grid.picture.h", w.picture().height());

    MatrixDocument& b = Store(mkReal, 2, 2, 2);
    Length("matwin.firstWidth", Window(b).width());
    Length("matwin.firstHeight", Window(b).height());
  }

  void Dialog(const std::string& name) {
    TDlg dialog(nullptr, name);
    ASSERT_TRUE(dialog.built()) << name;
    Length(name + ".w", dialog.width());
    Length(name + ".h", dialog.height());
    for (QWidget* c : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (!c->objectName().isEmpty() && c->objectName().toInt() > 0)
        Rect(name + "." + c->objectName().toStdString(), c->geometry());
  }

  void ColourWindow() {
    MatrixDocument& c = Store(mkReal, 3, 2, 2);
    TColWin colours(scripted, &Window(c));
    int16_t index = 5;
    colours.OpenForRole(&index, 0, 104);
    ShowAt(colours, 330, 260);
    QWidget* area = colours.area();
    area->repaint();
    Rect("colour.area", area->geometry());
    Pixels("colour.picture.w", colours.picture().width());
    Pixels("colour.picture.h", colours.picture().height());
    ColourGrid grid(area->width(), area->height());
    ColourGrid::Rect cell = grid.Cell(12);
    Rect("colour.cell12", QRect(QPoint(cell.left, cell.top), QPoint(cell.right, cell.bottom)));
    QTest::mouseClick(area, Qt::LeftButton, {},
                      QPoint((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
    Count("colour.clicked", colours.currentEntry());
    Count("colour.index", index);
  }
};

TEST_F(ScaleProbe, DISABLED_Measure) {
  const QString file = qEnvironmentVariable("TABULO_PROBE_OUT");
  if (file.isEmpty()) GTEST_SKIP() << "run by the scale tests";
  ratio = frame->devicePixelRatioF();
  Count("ratio100", int(std::lround(ratio * 100)));
  Length("frame.w", frame->width());
  Grid();
  for (const char* name : {"NEWMAT", "OPER", "IROT3D", "SOLVE", "YNCMBOX", "RGB", "EDIT120X24"})
    Dialog(name);
  ColourWindow();
  std::ofstream(file.toStdString()) << out.str();
}

struct Screen {
  const char* name;
  int width, height, dpi;  // the screen in its own pixels, and the dots per inch it reports
  const char* variable;    // the scale variable set, if any
};

using Measures = std::map<std::string, std::pair<std::string, long>>;  // name: kind, value

// Runs the probe on an offscreen screen of the given shape and reads back its measures.
Measures Probe(const Screen& s) {
  QTemporaryDir dir;
  QFile config(dir.filePath("screen.json"));
  EXPECT_TRUE(config.open(QIODevice::WriteOnly));
  config.write(QStringLiteral(R"({"screens":[{"name":"s","x":0,"y":0,"width":%1,"height":%2,)"
                              R"("logicalDpi":%3,"logicalBaseDpi":96}]})")
                   .arg(s.width)
                   .arg(s.height)
                   .arg(s.dpi)
                   .toUtf8());
  config.close();
  QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
  for (const char* v : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS", "QT_ENABLE_HIGHDPI_SCALING",
                        "QT_FONT_DPI", "QT_USE_PHYSICAL_DPI"})
    env.remove(QString::fromLatin1(v));
  if (s.variable) {
    QString assignment = QString::fromLatin1(s.variable);
    env.insert(assignment.section('=', 0, 0), assignment.section('=', 1));
  }
  env.insert("QT_QPA_PLATFORM", "offscreen:configfile=" + config.fileName());
  env.insert("XDG_CONFIG_HOME", dir.filePath("config"));
  env.insert("TABULO_PROBE_OUT", dir.filePath("measures.txt"));
  QProcess child;
  child.setProcessEnvironment(env);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(),
              {"--gtest_also_run_disabled_tests", "--gtest_filter=ScaleProbe.DISABLED_Measure"});
  bool finished = child.waitForFinished(120000);
  EXPECT_TRUE(finished && child.exitCode() == 0) << s.name << "\n" << child.readAll().toStdString();
  Measures m;
  std::ifstream in(dir.filePath("measures.txt").toStdString());
  std::string kind, name;
  long value = 0;
  while (in >> kind >> name >> value) m[name] = {kind, value};
  return m;
}

TEST(HighDpi, GridDialogsAndColourWindowDoubleInDevicePixels) {
  App();
  const Measures base = Probe({"plain", 800, 600, 96, nullptr});
  ASSERT_GT(base.size(), 60u);
  ASSERT_EQ(base.at("ratio100").second, 100);
  const Screen doubled[] = {
      {"QT_SCALE_FACTOR", 1600, 1200, 96, "QT_SCALE_FACTOR=2"},
      {"QT_SCREEN_SCALE_FACTORS", 1600, 1200, 96, "QT_SCREEN_SCALE_FACTORS=2"},
      {"a screen of 192 dpi", 1600, 1200, 192, nullptr},
  };
  for (const Screen& s : doubled) {
    SCOPED_TRACE(s.name);
    const Measures scaled = Probe(s);
    ASSERT_EQ(scaled.size(), base.size());
    ASSERT_EQ(scaled.at("ratio100").second, 200);
    for (const auto& [name, measure] : base) {
      if (name == "ratio100") continue;
      auto it = scaled.find(name);
      ASSERT_NE(it, scaled.end()) << name;
      const long expected = measure.first == "px" ? 2 * measure.second : measure.second;
      EXPECT_EQ(it->second.second, expected) << name << " is " << measure.second << " at 1x";
    }
  }
}

}  // namespace
}  // namespace tabulo::test
