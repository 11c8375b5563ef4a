/*
 * Shows one matrix document as a scrollable grid and turns clicks, scroll bars and menu commands
 * into changes of that document. The scroll position, format and edit state live in the document,
 * so handlers change it first and then call Repaint, or Refresh when size, notes or title may
 * differ too. Painting goes through a cached picture: ComputeLayout measures, PaintGrid draws into
 * the pixmap, and GridArea copies it to the screen. A layout must therefore be current before a
 * repaint or a hit test. Edit boxes run one at a time, and doc_.editing holds off clicks, commands
 * and closing meanwhile.
 */
#include "gui/matwin/mat_win.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>

#include "app/document/structure_commands.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "app/toolkit/colours.h"
#include "core/documents/window_header.h"
#include "core/numbers/random.h"
#include "gui/matwin/formats_menu.h"
#include "gui/matwin/picture_windows.h"
#include "gui/toolkit/client_height.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/dialogs.h"
#include "gui/toolkit/give_back_focus.h"
#include "gui/toolkit/qt_text.h"
#include "gui/toolkit/text_win.h"
#include "resources/named_ids.h"

namespace tabulo {

// The client area: shows the window's picture and takes the clicks.
class GridArea : public QWidget {
 public:
  explicit GridArea(TMatWin& window) : QWidget(&window), window_(window) {
    // The pixmap covers the whole area, so Qt need not erase the background before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The grid is drawn again only when Prepare asks for it; other paints just copy the pixmap.
    // The inner block ends the painter on the pixmap before the pixmap is drawn to the widget.
    if (window_.picture_.Prepare(size(), devicePixelRatioF())) {
      QPainter p(&window_.picture_.pixmap());
      window_.PaintGrid(p);
    }
    QPainter(this).drawPixmap(0, 0, window_.picture());
  }
  // The layout hangs on this widget's size rather than the window's, because ComputeLayout reads
  // the width and height of the grid area.
  void resizeEvent(QResizeEvent*) override { window_.ComputeLayout(); }
  void mousePressEvent(QMouseEvent* e) override {
    if (e->button() == Qt::LeftButton || e->button() == Qt::RightButton)
      window_.ClickAt(int(e->position().x()), int(e->position().y()),
                      e->button() == Qt::RightButton);
  }

 private:
  TMatWin& window_;
};

namespace {

// Draws text with its right edge at x and its top at y, on the background colour.
void PutRight(QPainter& p, int x, int y, const std::string& text, const QColor& ink,
              const QColor& background) {
  QString s = ToQt(text);
  QFontMetrics fm(p.font());
  // A text 30 pixels wide with x = 100 covers pixels 70 to 99.
  QRect r(x - fm.horizontalAdvance(s), y, fm.horizontalAdvance(s), fm.height());
  p.fillRect(r, background);
  p.setPen(ink);
  p.drawText(r, Qt::AlignLeft | Qt::AlignTop, s);
}

// Serves both as the colourRole that marks a highlighted GridText and as the index of the
// highlight colour; it must agree with roleTitles[4] in the constructor.
constexpr int kHighlightRole = 4;

// The Windows colour value 0x00BBGGRR of a colour.
uint32_t ColourValue(const QColor& c) {
  // Red 0x11, green 0x22 and blue 0x33 give 0x00332211.
  return uint32_t(c.red()) | uint32_t(c.green()) << 8 | uint32_t(c.blue()) << 16;
}

// A seventieth of the screen's width, but at least 8 pixels: a width of 1920 gives 27. Without a
// screen a width of 1024 is assumed, which gives 14.
int BarThickness() {
  QScreen* screen = QGuiApplication::primaryScreen();
  return std::max((screen ? screen->geometry().width() : 1024) / 70, 8);
}

}  // namespace

// The empty help name is what makes this a matrix window: display_ is set from it.
TMatWin::TMatWin(MatFrame& model, MatrixDocument& document, QWidget* parent)
    : TMatWin(model, document, parent, "MATMENU", std::string()) {}

// helpName must not be empty, or the window would act as an ordinary matrix window under the
// display menu.
TMatWin::TMatWin(MatFrame& model, MatrixDocument& document, const std::string& helpName,
                 QWidget* parent)
    : TMatWin(model, document, parent, "LPMENU", helpName) {}

TMatWin::TMatWin(MatFrame& model, MatrixDocument& document, QWidget* parent,
                 const std::string& menu, const std::string& helpName)
    : TFileMsgWin(model.host(), document.windowFields(), parent),
      model_(model),
      doc_(document),
      display_(!helpName.empty()) {
  // With the customise hint Qt adds only the decorations named here, so the title bar comes
  // without the usual minimise, maximise and close buttons.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  state_.version = kWindowVersion;
  state_.fileKind = kMatrixFileKind;
  companions_.settingsName = "tabu.ini";
  companions_.readSettings = false;
  companions_.notesEnabled = true;
  state_.helpNames[2] = "TBMFILEH";
  state_.helpNames[3] = "TBMEDITH";
  state_.helpNames[4] = "TBMMISCH";
  if (display_) {
    state_.helpNames[0] = helpName;
    // The file menu's help names a text the program does not have; the matrix window's file
    // help is the nearest one.
    state_.helpNames[5] = "TBMMISCH";
  }
  fonts_.titles[0] = msg::kMatrixEntryFont;
  fonts_.titles[6] = msg::kTextWindowFont;
  state_.roleTitles[0] = msg::kBackgroundRole;
  state_.roleTitles[4] = msg::kHighlightRole;
  state_.roleTitles[9] = msg::kBorderRole;

  grid_ = new GridArea(*this);
  setCentralWidget(grid_);
  // Focus given to the window goes on to the grid area.
  setFocusProxy(grid_);
  hbar_ = new QScrollBar(Qt::Horizontal, grid_);
  hbar_->setObjectName(QString::number(ctl::kHorizontalBar));
  vbar_ = new QScrollBar(Qt::Vertical, grid_);
  vbar_->setObjectName(QString::number(ctl::kVerticalBar));
  // Only movements by the user may write to the document. While updatingBars_ is set the bars are
  // following the document, and the handler must not write back.
  connect(hbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (updatingBars_) return;
    doc_.firstColumn = v;
    Repaint();
  });
  connect(vbar_, &QScrollBar::valueChanged, this, [this](int v) {
    if (updatingBars_) return;
    doc_.firstRow = v;
    Repaint();
  });

  LoadMenu(menu);
  // The companions must be set up before the notes window is asked for below, or its text would
  // never be connected to the document.
  companions_.SetUp();
  colours_.FillBackground(*this);
  if (notesWindow())
    connect(notesWindow()->control()->document(), &QTextDocument::contentsChanged, this,
            [this] { SyncNotes(); });
  PlaceAtStart();
  Refresh();
}

TMatWin::~TMatWin() = default;

void TMatWin::PlaceAtStart() {
  QScreen* screen = QGuiApplication::primaryScreen();
  QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
  const WindowPlacement& w = placement();
  // The stored rectangle counts only for a document with a confirmed name, and only if it fits the
  // present screen.
  if (doc_.nameConfirmed && PlacementFitsScreen(w, size.width(), size.height())) {
    setGeometry(w.left, w.top, w.width, w.height);
  } else {
    // When ScreenHeight() is 1080, s is 720 and the window is 576 by 360. The random offsets keep
    // several new windows from covering one another exactly.
    int s = 2 * ScreenHeight() / 3;
    int left = NextRandom() % 80;
    int top = NextRandom() % 30 + CaptionAndMenuHeight();
    setGeometry(left, top, 4 * s / 5, s / 2);
  }
  RecordPlacement();
}

void TMatWin::RecordPlacement() {
  // A maximised window stores the rectangle it returns to.
  const QRect r = isMaximized() ? normalGeometry() : geometry();
  placement() = {r.x(), r.y(), r.width(), r.height(), isMaximized()};
}

void TMatWin::moveEvent(QMoveEvent* event) {
  TFileMsgWin::moveEvent(event);
  RecordPlacement();
}

void TMatWin::resizeEvent(QResizeEvent* event) {
  TFileMsgWin::resizeEvent(event);
  KeepMinimumClientHeight(*this);
  // The layout is not computed here: the grid area gets a resize event of its own and does that.
  colours_.FillBackground(*this);
  picture_.MarkDirty();
  update();
  RecordPlacement();
}

// Integer matrices have no decimals to choose, so their format kind offers the width alone.
WindowFormat TMatWin::CurrentFormat() const {
  return {doc_.kind() == mkInteger ? kWidthFormat : kWidthDecimalsScientificFormat,
          doc_.format.decimals, doc_.format.fieldWidth, doc_.scientific};
}

void TMatWin::SyncNotes() {
  // settingNotes_ is set while Refresh writes the document's notes into the window; that text must
  // not come back as an edit by the user.
  if (settingNotes_ || !notesWindow()) return;
  notesWindow()->RefreshTextCopy();
  // The document is marked changed only if the text really differs, so a signal that leaves the
  // text alone does not call for saving.
  if (notesWindow()->textCopy() == doc_.notes) return;
  doc_.notes = notesWindow()->textCopy();
  doc_.changed = true;
}

// Measures with the font of slot 0, the one PaintGrid draws with; a different font here would
// misplace the text. It marks the picture dirty but schedules no paint, so outside a resize the
// caller has to call Repaint.
void TMatWin::ComputeLayout() {
  QFontMetrics fm(SlotFont(0));
  auto measure = [&fm](const std::string& text, int32_t& width, int32_t& height) {
    width = fm.horizontalAdvance(ToQt(text));
    height = fm.height();
  };
  layout_ = ComputeGridLayout(doc_, measure, grid_->width(), grid_->height(), BarThickness());
  doc_.layoutDirty = false;
  const int t = layout_.barThickness, w = grid_->width(), h = grid_->height();
  // setRange clamps the bar's old value and signals the change. Unguarded, the handler would store
  // that value in the document before setValue reads it: a bar at 6 cut to the range 0 to 3 would
  // put 3 over a firstColumn of 0.
  updatingBars_ = true;
  hbar_->setVisible(layout_.horizontalBar);
  // Both bars stop t pixels short of the corner, so they do not overlap there.
  hbar_->setGeometry(0, h - t, w - t, t);
  // With 10 columns of which 4 are visible, the first column runs from 0 to 6 and a page step is
  // 3, which keeps one column of the previous page in sight.
  hbar_->setRange(0, std::max(0, doc_.matrix().cols - doc_.visibleColumns));
  hbar_->setPageStep(std::max(1, doc_.visibleColumns - 1));
  hbar_->setValue(doc_.firstColumn);
  vbar_->setVisible(layout_.verticalBar);
  vbar_->setGeometry(w - t, 0, t, h - t);
  vbar_->setRange(0, std::max(0, doc_.matrix().rows - doc_.visibleRows));
  vbar_->setPageStep(std::max(1, doc_.visibleRows - 1));
  vbar_->setValue(doc_.firstRow);
  updatingBars_ = false;
  picture_.MarkDirty();
}

void TMatWin::PaintGrid(QPainter& p) {
  const QColor background = Background();
  p.fillRect(0, 0, layout_.clientWidth, layout_.clientHeight, background);
  p.setFont(SlotFont(0));
  const QColor ink = WindowColours::ToQColor(settings().textColours[0]);
  // The layout decides places and texts; only the colour is chosen here. kInk stands for the text
  // colour of the settings, other values for a colour role.
  for (const GridText& t : GridTexts(layout_, doc_)) {
    if (t.colourRole == kHighlightRole)
      PutHighlighted(p, t, ink, background);
    else
      PutRight(p, t.x, t.y, t.text, t.colourRole == GridText::kInk ? ink : RoleColour(t.colourRole),
               background);
  }
}

void TMatWin::PutHighlighted(QPainter& p, const GridText& t, const QColor& ink,
                             const QColor& background) {
  // Pale highlight colours vanish as text on a white background, above all on a projector: the
  // role's colour fills the entry's cell instead, framed, with a text colour that reads on it.
  const QColor fill = RoleColour(kHighlightRole);
  const QColor text = WindowColours::ToQColor(ContrastingInk(ColourValue(fill), ColourValue(ink)));
  const QColor frame =
      WindowColours::ToQColor(ContrastingInk(ColourValue(background), ColourValue(ink)));
  QFontMetrics fm(p.font());
  const int pad = std::max(2, fm.averageCharWidth() / 2);
  // The cell spans the column, or more if the text needs it. With a pad of 4, a column of 60 and a
  // text of 30, width is 56 and the cell runs from x - 56 to x + 4; a text of 70 makes width 74,
  // growing to the left.
  const int width = std::max(fm.horizontalAdvance(ToQt(t.text)) + pad, layout_.columnWidth - pad);
  const QRect cell(t.x - width, t.y, width + pad, fm.height());
  p.fillRect(cell, fill);
  // The text's own background has to be the fill colour, because PutRight paints a rectangle
  // behind the text.
  PutRight(p, t.x, t.y, t.text, text, fill);
  p.setPen(frame);
  // drawRect with a one-pixel pen reaches one pixel past the rectangle's width and height, so the
  // frame is drawn one smaller to stay on the cell.
  p.drawRect(cell.adjusted(0, 0, -1, -1));
}

void TMatWin::Repaint() {
  // Scroll commands and the edit chain move the document's view without touching the bars; here
  // the bars catch up, guarded so that they do not call Repaint again.
  if (hbar_->value() != doc_.firstColumn || vbar_->value() != doc_.firstRow) {
    updatingBars_ = true;
    hbar_->setValue(doc_.firstColumn);
    vbar_->setValue(doc_.firstRow);
    updatingBars_ = false;
  }
  picture_.MarkDirty();
  grid_->update();
}

void TMatWin::Refresh() {
  if (doc_.placeFromFile) {
    // A file read into the document brings the window's place; it opens normal-sized.
    doc_.placeFromFile = false;
    placement().maximised = false;
    // The maximised state goes before PlaceAtStart sets the rectangle, so that the rectangle
    // applies to a normal window.
    setWindowState(windowState() & ~Qt::WindowMaximized);
    PlaceAtStart();
  }
  if (notesWindow() && notesWindow()->textCopy() != doc_.notes) {
    // SetNotesText changes the text the window listens to, which would run SyncNotes in the middle
    // of the update.
    settingNotes_ = true;
    notesWindow()->SetNotesText(doc_.notes);
    settingNotes_ = false;
  }
  // Comes after the placing, which can resize the grid area, and before Repaint, which relies on
  // the layout.
  if (doc_.layoutDirty) ComputeLayout();
  colours_.FillBackground(*this);
  SetTitle(false);
  UpdateMenuChecks();
  Repaint();
}

std::string TMatWin::TitleText() const {
  if (doc_.chainRunning && !display_) return MessageTable(msg::kEscCancelsAdvance);
  return doc_.title;
}

// Both arguments are ignored: the caption follows from the document's state alone.
void TMatWin::SetTitle(bool, const std::string&) {
  setWindowTitle(ToQt(TitleText()));
}

void TMatWin::ClickAt(int x, int y, bool right) {
  if (doc_.editing) return;  // one edit box at a time
  GridHit hit = HitTest(layout_, doc_, x, y);
  if (!hit.hit) return;
  // The chain starts before the box opens, since EditEntry reads chainRunning for the caption and
  // for going on. The denominator is one value with no successor, so a right click there edits it
  // once.
  if (right && !hit.denominator) doc_.StartChain(hit.row, hit.column);
  EditEntry(hit.row, hit.column);
}

void TMatWin::EditEntry(int32_t row, int32_t column) {
  SetTitle(false);
  // Each turn is one edit box. The loop goes on only if the text was taken, a chain is running,
  // the entry was not the denominator and AdvanceChain finds a next entry; otherwise the chain is
  // stopped, so the caption falls back to the title.
  for (;;) {
    bool taken = EditOnce(row, column);
    bool more = taken && doc_.chainRunning && row < doc_.matrix().rows && doc_.AdvanceChain();
    if (!more) doc_.StopChain();
    SetTitle(false);
    Repaint();
    if (!more) return;
    // Paints at once instead of waiting for the event loop, so the entry just taken and any
    // scrolling are visible before the next box opens.
    grid_->repaint();
    row = doc_.nextRow;
    column = doc_.nextColumn;
  }
}

bool TMatWin::EditOnce(int32_t row, int32_t column) {
  const TMatData& m = doc_.matrix();
  const bool denominator = row == m.rows;
  doc_.editing = true;
  // Entries are numbered by rows: in a matrix with 4 columns, row 1 and column 2 give 1 * 4 + 2 =
  // 6. The denominator takes the position count().
  std::string text = doc_.EditText(denominator ? m.count() : int64_t(row) * m.cols + column);
  EditBoxChoice box = ChooseEditBox(layout_.columnWidth, layout_.rowHeight);
  int32_t right = denominator ? layout_.gridLeft + doc_.visibleColumns * layout_.columnWidth
                              : layout_.ColumnRight(column - doc_.firstColumn);
  int32_t line = denominator ? doc_.visibleRows : row - doc_.firstRow;
  QPoint at = grid_->mapToGlobal(QPoint(right - box.offset, layout_.RowTop(line)));
  TEditDlg dialog(this, &text, at.x(), at.y(), SlotFont(0), box.templateName);
  // Return in the edit field answers OK, as the button would.
  if (auto* edit = Control<QLineEdit>(&dialog, ctl::kEdit1))
    connect(edit, &QLineEdit::returnPressed, &dialog, [&dialog] { dialog.Command(kAnswerOk); });
  int result;
  {
    GiveBackFocus back(this);
    result = dialog.RunBesideOtherWindows();
  }
  doc_.editing = false;
  // Leaving the box by anything but OK keeps the old entry and also ends a running chain.
  if (result != kAnswerOk) {
    doc_.StopChain();
    return false;
  }
  Status s = doc_.EditEntry(row, column, text);
  // A refused text is reported and returns false, which makes EditEntry stop the chain instead of
  // moving on.
  if (s != kOk) model_.ShowError(s);
  return s == kOk;
}

void TMatWin::ShowText(const TextOutput& text) {
  TPreTextWin* w = exportWindow();
  if (!w) return;
  w->PutText(text.text);
  w->setWindowTitle(ToQt(text.title));
  w->SetFileName(text.fileName);
  w->SetHiddenMark(false);
  w->show();
  w->raise();
}

bool TMatWin::Save() {
  // Display windows come without a dialog state; theirs follows the kind they show now.
  if (doc_.fileDialog.filter.empty() || doc_.displayWindow)
    doc_.fileDialog = {MessageTable(msg::kFirstMatrixFilter + ModeOfKind(doc_.kind())),
                       KindExtension(doc_.kind()), doc_.fileName};
  bool saved = doc_.Save(host_);
  SetTitle(false);
  if (saved && notesWindow()) notesWindow()->SetNotesTitle();
  return saved;
}

bool TMatWin::AskSaveChanges() {
  return doc_.AskSaveChanges(host_);
}

void TMatWin::Hide() {
  // The companion windows are hidden along with their owner.
  companions_.HideAll();
  TFileMsgWin::Hide();
}

void TMatWin::ShowHelp(const std::string& name, const std::string& topic) {
  companions_.ShowHelp(name, topic);
}

void TMatWin::closeEvent(QCloseEvent* event) {
  // The window only hides; it keeps its letter and its changes. While its edit box is open it
  // stays, as the box's owner.
  event->ignore();
  if (!doc_.editing) Hide();
}

Status TMatWin::ApplyFormat(int decimals, int fieldWidth, bool scientific) {
  return doc_.ApplyFormat(decimals, fieldWidth, scientific);
}

void TMatWin::FormatChanged() {
  ComputeLayout();
  Repaint();
}

void TMatWin::FontChanged(int slot) {
  // The grid is measured with slot 0 alone; the other slots leave the layout as it is.
  if (slot == 0) ComputeLayout();
  Repaint();
}

void TMatWin::ColourRoleChanged(int) {
  colours_.FillBackground(*this);
  Repaint();
}

void TMatWin::UpdateMenuChecks() {
  // CommandAction may give null, so a menu without the item is simply skipped.
  if (QAction* a = CommandAction(cmd::kColumnAdvance)) {
    a->setCheckable(true);
    a->setChecked(doc_.columnAdvance);
  }
  if (QAction* a = CommandAction(cmd::kMinusSign)) {
    a->setCheckable(true);
    a->setChecked(doc_.format.minusGlyphOn);
  }
  UpdateFormatsChecks(model_, doc_, [this](int id) { return CommandAction(id); });
}

bool TMatWin::CommandEnabled(int id) {
  // While its edit box is open the window takes no commands of its own, as if disabled.
  if (doc_.editing) return false;
  const TMatData& m = doc_.matrix();
  switch (id) {
    case cmd::kUndo:
      return doc_.CanUndo();
    case cmd::kDeleteRows:
    case cmd::kSwapRows:
      // Deleting must leave at least one row, and swapping needs two. The same holds for columns
      // below.
      return m.rows > 1;
    case cmd::kDeleteColumns:
    case cmd::kSwapColumns:
      return m.cols > 1;
    case cmd::kScrollRight:
      // With 6 columns and 4 visible, scrolling right is possible from first column 0 or 1; at 2
      // the last column is already in view.
      return doc_.firstColumn + doc_.visibleColumns < m.cols;
    case cmd::kScrollLeft:
      return doc_.firstColumn > 0;
    case cmd::kScrollUp:
      return doc_.firstRow > 0;
    case cmd::kScrollDown:
      return doc_.firstRow + doc_.visibleRows < m.rows;
    default: {
      bool enabled = true;
      // The companions answer first and the base class only for what they do not know. The formats
      // check can then still disable the command, but never enable it.
      if (!companions_.CommandEnabled(id, enabled)) enabled = TFileMsgWin::CommandEnabled(id);
      return FormatsCommandEnabled(model_, doc_, id) && enabled;
    }
  }
}

void TMatWin::Scroll(int columns, int rows) {
  doc_.firstColumn += columns;
  doc_.firstRow += rows;
  // The steps are added unchecked, so the view has to be clamped before the bars and the picture
  // use it.
  doc_.ClampView();
  Repaint();
}

bool TMatWin::DisplayCommand(int id) {
  // The display is recognised by the identity of its document; one that is neither the echelon nor
  // the operations display counts as linear programming.
  const StepsOf steps = &doc_ == &model_.echelonDisplay() ? StepsOf::kEchelon
                        : &doc_ == &model_.opsDisplay()   ? StepsOf::kOps
                                                          : StepsOf::kLp;
  switch (id) {
    case cmd::kExportProgramText:
      model_.ExportMatrixText(doc_);
      return true;
    case kShowStepsCommand:
      model_.ShowSteps(steps);
      return true;
    case kStepsLatexCommand:
      model_.ExportStepsCommand(steps, StepsForm::kLatex);
      return true;
    case kStepsMarkdownCommand:
      model_.ExportStepsCommand(steps, StepsForm::kMarkdown);
      return true;
    default:
      return false;
  }
}

void TMatWin::Command(int id) {
  bool (*edit)(Host&, MatrixDocument&) = nullptr;
  // Display windows get the first say, so their meaning of a command wins over the general one
  // below.
  if (display_ && DisplayCommand(id)) return;
  if (RunFormatsCommand(model_, doc_, id)) {
    UpdateMenuChecks();
    return;
  }
  switch (id) {
    case cmd::kSave:
      Save();
      return;
    case cmd::kSaveAs:
      // Dropping the confirmation is all that sets this apart from a plain save.
      doc_.nameConfirmed = false;
      Save();
      return;
    case cmd::kExportMatrixText:
      model_.ExportMatrixText(doc_);
      return;
    case kGeometryCommand:
      // The picture windows get this window's parent, so they do not hang on this window.
      OpenGeometryWindow(model_, doc_, parentWidget());
      return;
    case kPolyPictureCommand:
      OpenPolyPictureWindow(model_, doc_, parentWidget());
      return;
    case cmd::kTeXMatrix:
      model_.TeXMatrixCommand(doc_);
      return;
    case cmd::kUndo:
      doc_.Undo();
      Refresh();
      return;
    case cmd::kColumnAdvance:
      doc_.columnAdvance = !doc_.columnAdvance;
      UpdateMenuChecks();
      return;
    case cmd::kScrollRight:
      return Scroll(1, 0);
    case cmd::kScrollLeft:
      return Scroll(-1, 0);
    case cmd::kScrollUp:
      return Scroll(0, -1);
    case cmd::kScrollDown:
      return Scroll(0, 1);
    case cmd::kMinusSign:
      if (MinusGlyphCommand(host_, doc_)) Repaint();
      UpdateMenuChecks();
      return;
    case cmd::kClose:
      Hide();
      return;
    case cmd::kUnboundCtrlT:
    case cmd::kUnboundCtrlC:
    case cmd::kUnboundCtrlR:
    case cmd::kUnboundCtrlD:
      return;  // bound in the key table, handled nowhere
    case cmd::kResize:
      // The structure commands share one signature: the switch only picks the function, and the
      // call after it refreshes the window if the function returns true.
      edit = ResizeCommand;
      break;
    case cmd::kDeleteRows:
      edit = DeleteRowsCommand;
      break;
    case cmd::kDeleteColumns:
      edit = DeleteColumnsCommand;
      break;
    case cmd::kInsertRow:
      edit = InsertRowCommand;
      break;
    case cmd::kInsertColumn:
      edit = InsertColumnCommand;
      break;
    case cmd::kSwapRows:
      edit = SwapRowsCommand;
      break;
    case cmd::kSwapColumns:
      edit = SwapColumnsCommand;
      break;
    default:
      // Commands not handled above are offered to the companions, then to the fonts, and last to
      // the base class; the first to accept one ends the search.
      if (companions_.Command(id)) return;
      if (fonts_.Command(id, [this] { fonts_.ChooseFont(1); })) return;
      TFileMsgWin::Command(id);
      return;
  }
  if (edit(host_, doc_)) Refresh();
}

}  // namespace tabulo
