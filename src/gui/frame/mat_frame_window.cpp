/*
 * Builds the main window around the model and keeps the matrix windows in windows_, the map that
 * leads from a document to its window. Command turns ids into dialogs, model calls or changes to
 * the frame, and the model's notifications come back through the Document methods, TextShown and
 * ModeChanged. SetUp runs once from the constructor and needs the banner to exist, because loading
 * the menus writes to it. A mode switch loads a whole new menu bar, after which the letter entries
 * are filled in from the model. Settings are read in SetUp and written by the destructor.
 */
#include "gui/frame/mat_frame_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <functional>

#include "app/frame/format_commands.h"
#include "app/frame/mat_frame.h"
#include "app/message_table.h"
#include "core/documents/settings_folder.h"
#include "core/documents/window_header.h"
#include "core/numbers/random.h"
#include "gui/dialogs/calc_dlg.h"
#include "gui/dialogs/command_dialogs.h"
#include "gui/dialogs/ech_dlg.h"
#include "gui/frame/mat_icon.h"
#include "gui/frame/mode_banner.h"
#include "gui/frame/picture_menus.h"
#include "gui/matwin/mat_win.h"
#include "gui/toolkit/dialogs.h"
#include "gui/toolkit/doc_win.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// Indexed by the model's active mode, so the entries must stay in mode order.
const char* const kModeMenus[] = {"FMMENU", "CMMENU", "IMMENU"};
constexpr int kExitCommand = cmd::kExit;
// The Calc menu's decompositions, one command per DecompositionKind in order.
constexpr int kFirstDecompositionCommand = cmd::kEigen;

bool IsDialogCommand(int id) {
  for (int c : {cmd::kNewMatrix, cmd::kRotation2D, cmd::kRotation3D, cmd::kReflectProject,
                cmd::kUnitary, cmd::kIntegerRotation3D, cmd::kFormula, cmd::kCopyColumn,
                cmd::kSolve, cmd::kLinearProgram, cmd::kEchelon, cmd::kLineOperations})
    if (id == c) return true;
  return false;
}

QSize ScreenSize() {
  QScreen* screen = QGuiApplication::primaryScreen();
  // Without a primary screen a size of 1024 by 768 is assumed, so the placement test still has
  // bounds to work with.
  return screen ? screen->geometry().size() : QSize(1024, 768);
}

}  // namespace

TMatFrame::TMatFrame(MatFrame& model, Host& host) : TFileMsgWin(host), model_(model) {
  // A provisional place that ReadSettings may replace: a draw of 1234 would give left 1234 % 200 +
  // 100 = 134.
  int left = NextRandom() % 200 + 100;
  int top = NextRandom() % 40 + 20;
  setGeometry(left, top, 200, 120);
  auto* client = new QWidget(this);
  client->setObjectName("client");
  QPalette p = client->palette();
  p.setColor(QPalette::Window, QColor(64, 128, 128));
  client->setPalette(p);
  client->setAutoFillBackground(true);
  banner_ = new ModeBanner(client);
  (new QVBoxLayout(client))->addWidget(banner_);
  setCentralWidget(client);
  SetUp();
}

TMatFrame::~TMatFrame() {
  // Dialogs go first, while the model reference and the frame's members are still usable. The
  // geometry is also read in this body, before the base classes are torn down.
  dialogs_->CloseAll();
  WriteSettings();
}

void TMatFrame::SetUp() {
  setWindowIcon(ProgramIcon(MessageTable(msg::kProgramIconName)));
  ReadSettings();
  setAcceptDrops(true);
  messages_ = new TDocWin(host_, this);
  messages_->companions().readSettings = false;
  messages_->companions().writeSettings = false;
  messages_->SetFileName("name.ext");
  messages_->state().version = kWindowVersion;
  messages_->SetUp();
  // Taken before any switch can arrive, so that ModeChanged has a correct old mode to report the
  // first time.
  mode_ = model_.activeMode();
  LoadModeMenu();
  lp_ = new TMatWin(model_, model_.lpDisplay(), "LPHELP", this);
  echelon_ = new TMatWin(model_, model_.echelonDisplay(), "ECHHELP", this);
  ops_ = new TMatWin(model_, model_.opsDisplay(), "OPERHELP", this);
  // The three display windows are registered here, so notifications about their documents find
  // them through WindowOf like those of the letters.
  for (TMatWin* w : {lp_, echelon_, ops_}) windows_[&w->document()] = w;
  dialogs_ = std::make_unique<CommandDialogs>(model_, *this);
}

void TMatFrame::ReadSettings() {
  FrameSettingsFile s;
  // When no settings can be read, the constructor's geometry and the members' initial values stay.
  if (!ReadFrameSettings(SettingsFolder(), s)) return;
  const WindowPlacement& p = s.placement;
  // Only remembered here; MaximiseIfStored acts on it after the first show.
  maximiseOnStart_ = p.maximised;
  loadSecondFile_ = s.loadSecondFile;
  reservedOption_ = s.reservedOption;
  QSize screen = ScreenSize();
  // A placement that fails the test is dropped as a whole, size included, and a small window near
  // the top left corner takes its place.
  if (PlacementFitsScreen(p, screen.width(), screen.height())) {
    setGeometry(p.left, p.top, p.width, p.height);
  } else {
    int left = NextRandom() % 30;
    int top = NextRandom() % 30;
    setGeometry(left, top, 120, 72);
  }
}

FrameSettingsFile TMatFrame::CurrentSettings() const {
  FrameSettingsFile s;
  // For a maximised window the normal geometry is stored, and the maximised state goes into its
  // own flag. Storing the full-screen rectangle instead would lose the size to return to.
  QRect r = isMaximized() ? normalGeometry() : geometry();
  s.placement = {r.x(), r.y(), r.width(), r.height(), isMaximized()};
  s.loadSecondFile = loadSecondFile_;
  s.reservedOption = reservedOption_;
  return s;
}

void TMatFrame::WriteSettings() const {
  WriteFrameSettings(SettingsFolder(), CurrentSettings());
}

std::string TMatFrame::TitleText() const {
  return "tabulo [" + MessageTable(msg::kFirstModeName + model_.activeMode()) + "]";
}

void TMatFrame::LoadModeMenu() {
  // A menu of the old bar may still be running the command that switched the mode.
  QList<QAction*> old = menuBar()->actions();
  // Done before LoadMenu: an old shortcut left alive would be ambiguous in Qt with a new one on
  // the same key, and neither would be activated normally.
  for (QShortcut* s : findChildren<QShortcut*>(Qt::FindDirectChildrenOnly)) delete s;
  LoadMenu(kModeMenus[model_.activeMode()]);
  // Submenus belong to the window, not to their menu: each goes separately.
  std::function<void(const QList<QAction*>&)> drop = [&drop](const QList<QAction*>& actions) {
    for (QAction* a : actions)
      if (QMenu* m = a->menu()) {
        // The submenu's actions are walked before the submenu itself is scheduled for deletion, so
        // nested menus are reached at every depth.
        drop(m->actions());
        m->deleteLater();
      }
  };
  drop(old);
  // Must follow LoadMenu, because it fills the new menus and sets their check marks.
  RebuildLetterMenus();
  setWindowTitle(ToQt(TitleText()));
  banner_->SetMode(ToQt(MessageTable(msg::kFirstModeName + model_.activeMode())));
}

QMenu* TMatFrame::Popup(int index) const {
  QList<QAction*> bar = menuBar()->actions();
  // A bar with too few menus gives null, which the callers test for.
  return index < bar.size() ? bar[index]->menu() : nullptr;
}

QMenu* TMatFrame::LetterListMenu() const {
  return Popup(2);
}

QMenu* TMatFrame::ReportListMenu() const {
  if (!model_.HasReportList()) return nullptr;
  QMenu* calc = Popup(1);
  // The test for an empty menu protects front(), which needs at least one action. The list sought
  // is the submenu of the first entry.
  if (!calc || calc->actions().isEmpty()) return nullptr;
  return calc->actions().front()->menu();
}

void TMatFrame::RebuildLetterMenus() {
  QMenu* list = LetterListMenu();
  if (!list) return;
  QList<QAction*> items = list->actions();
  // Keeps the last two entries: with five items, 0 to 2 go and 3 and 4 stay. The items are a copy
  // of the action list, so removing does not shift the index.
  for (qsizetype i = 0; i + 2 < items.size(); ++i) {
    list->removeAction(items[i]);
    items[i]->deleteLater();
  }
  QMenu* report = ReportListMenu();
  if (report)
    for (QAction* a : report->actions()) {
      // actions() returns a list by value, so the loop is not disturbed by the removal.
      report->removeAction(a);
      a->deleteLater();
    }
  // The first kept entry, so letters land above it in list order. On an empty menu value(0) is
  // null, and insertAction then appends.
  QAction* before = list->actions().value(0);
  for (int letter : model_.LetterList()) {
    QString text = QString(QChar(LetterName(letter))) + " ...";
    auto add = [&](QMenu* menu, int id) {
      auto* a = new QAction(text, menu);
      a->setObjectName(QString::number(id));
      connect(a, &QAction::triggered, this, [this, id] { RunCommand(id); });
      return a;
    };
    // Letters count from 1 here, so letter 1 gets the first id of each range. Command undoes this
    // differently for the two: for letter 3 it looks up 3 in the workspace but passes 2 to
    // MatrixReport.
    list->insertAction(before, add(list, cmd::kFirstShowMatrix - 1 + letter));
    if (report) report->addAction(add(report, cmd::kFirstMatrixReport - 1 + letter));
  }
  RebuildPictureMenus(*this);
  // The mode commands must have consecutive ids in mode order, since the distance from kRealMode
  // is compared with the active mode.
  for (int id = cmd::kRealMode; id <= cmd::kIntegerMode; ++id)
    if (QAction* a = CommandAction(id)) {
      a->setCheckable(true);
      a->setChecked(id - cmd::kRealMode == model_.activeMode());
    }
  if (QAction* a = CommandAction(cmd::kWhiteBackground)) {
    a->setCheckable(true);
    a->setChecked(model_.whiteBackground());
  }
}

TMatWin* TMatFrame::WindowOf(const MatrixDocument& d) const {
  auto it = windows_.find(&d);
  return it == windows_.end() ? nullptr : it->second;
}

TMatWin* TMatFrame::LetterWindow(int letter) const {
  // Finds the document of the active kind first, then its window; null if either is absent.
  MatrixDocument* d = model_.workspace().At(model_.activeKind(), letter);
  return d ? WindowOf(*d) : nullptr;
}

void TMatFrame::DocumentCreated(MatrixDocument& d) {
  // A repeated notification keeps the existing window; without this test a second one would take
  // over the map entry.
  if (WindowOf(d)) return;
  windows_[&d] = new TMatWin(model_, d, this);
}

void TMatFrame::DocumentChanged(MatrixDocument& d) {
  if (TMatWin* w = WindowOf(d)) w->Refresh();
}

void TMatFrame::DocumentShown(MatrixDocument& d) {
  TMatWin* w = WindowOf(d);
  if (!w) return;
  // Refreshed before it is shown, so the window does not appear with old contents.
  w->Refresh();
  w->SetHiddenMark(false);
  w->show();
  w->raise();
}

void TMatFrame::DocumentHidden(MatrixDocument& d) {
  // The window stays in windows_, so DocumentShown can bring the same one back.
  if (TMatWin* w = WindowOf(d)) w->hide();
}

void TMatFrame::TextShown(MatrixDocument& d, TextOutput& text) {
  if (TMatWin* w = WindowOf(d)) w->ShowText(text);
}

void TMatFrame::ModeChanged(int mode) {
  // The model already has the new mode by now, as LoadModeMenu relies on, so only mode_ still
  // knows the old one. Going from 0 to 2, the dialogs are told (0, 2).
  int old = mode_;
  mode_ = mode;
  LoadModeMenu();
  dialogs_->ModeChanged(old, mode);
  echelon_->Refresh();
}

void TMatFrame::ReceiveHandOver(const std::string& path) {
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
  // An empty or one-character path only brings the window to the front.
  if (path.size() > 1) model_.OpenFileByExtension(path);
}

// The echelon dialog reducing [L | I], or [L | B] with the letter B as the right-hand side, the
// letter the Solve dialog starts with.
void TMatFrame::ShowWorkedStepper(EchelonForm form) {
  // The form is set before the dialog is shown. Restart then runs the stepper again, so a dialog
  // that was already open also displays the new form.
  model_.SetEchelonForm(form, 1);
  dialogs_->Show(cmd::kEchelon);
  if (auto* dialog = qobject_cast<TEchDlg*>(dialogs_->Dialog(cmd::kEchelon))) dialog->Restart();
}

void TMatFrame::ShowCalcDialog() {
  // Created on the first call; while calc_ is set, later calls only bring the same dialog forward.
  if (!calc_) calc_ = new TCalcDlg(model_, this);
  calc_->show();
  calc_->raise();
  calc_->activateWindow();
}

bool TMatFrame::CommandEnabled(int id) {
  // The decomposition ids form a half-open range, so kDecompositionKinds must match the number of
  // consecutive commands; Command uses the same bounds.
  if (id >= kFirstDecompositionCommand && id < kFirstDecompositionCommand + kDecompositionKinds)
    return model_.CalcCommandsEnabled();
  switch (id) {
    case cmd::kCalculate:
    case cmd::kSolve:
    case cmd::kEchelon:
    case cmd::kLineOperations:
      return model_.CalcCommandsEnabled();
    case kInverseStepsCommand:
    case kSystemStepsCommand:
      return model_.CalcCommandsEnabled();
    case cmd::kLinearProgram:
      return model_.LinearProgramEnabled();
    case cmd::kPaste:
      return model_.PasteEnabled();
    default:
      return true;
  }
}

void TMatFrame::Command(int id) {
  // Dialog ids, id ranges and picture menus are tried in this order before the switch, so an id
  // claimed by an earlier test never reaches a later one.
  if (IsDialogCommand(id)) {
    // The plain stepper again after a worked inverse or system.
    if (id == cmd::kEchelon && model_.echelonForm() != EchelonForm::kPlain)
      return ShowWorkedStepper(EchelonForm::kPlain);
    dialogs_->Show(id);
    return;
  }
  if (id >= cmd::kFirstShowMatrix && id <= cmd::kLastShowMatrix) {
    if (MatrixDocument* d =
            model_.workspace().At(model_.activeKind(), id - cmd::kFirstShowMatrix + 1)) {
      // Clears the document's own flag as well, since DocumentShown touches only the window. A
      // letter without a document is ignored.
      d->hidden = false;
      DocumentShown(*d);
    }
    return;
  }
  if (id >= cmd::kFirstMatrixReport && id <= cmd::kLastMatrixReport) {
    model_.MatrixReport(id - cmd::kFirstMatrixReport);
    return;
  }
  if (id >= kFirstDecompositionCommand && id < kFirstDecompositionCommand + kDecompositionKinds) {
    model_.DecompositionDialog(DecompositionKind(id - kFirstDecompositionCommand));
    return;
  }
  if (PictureMenuCommand(*this, id)) return;
  switch (id) {
    case kInverseStepsCommand:
    case kSystemStepsCommand:
      ShowWorkedStepper(id == kInverseStepsCommand ? EchelonForm::kInverse : EchelonForm::kSystem);
      return;
    case cmd::kOpen:
      model_.OpenMatrixCommand();
      return;
    case cmd::kPaste:
      model_.PasteMatrixCommand();
      return;
    case kImportCommand:
      model_.ImportMatrixCommand();
      return;
    case cmd::kRealMode:
    case cmd::kComplexMode:
    case cmd::kIntegerMode:
      model_.SwitchMode(id - cmd::kRealMode);
      return;
    case cmd::kWhiteBackground:
      model_.ToggleWhiteBackground();
      return;
    case cmd::kCalculate:
      ShowCalcDialog();
      return;
    case cmd::kFirstHelp:
      messages_->ShowHelp("TBFILEH", std::string());
      return;
    case cmd::kSecondHelp:
      messages_->ShowHelp("TBCALCH", std::string());
      return;
    case cmd::kThirdHelp:
      messages_->ShowHelp("TBVIEWH", std::string());
      return;
    case cmd::kProgramHelp:
      messages_->ShowHelp("PROGHELP", std::string());
      return;
    case cmd::kAbout:
      ShowAboutBox(this);
      return;
    case cmd::kToggleLoadSecondFile:
      // Each of the two toggles clears the other, so after either command at most one option is
      // on, and both may be off.
      loadSecondFile_ = !loadSecondFile_;
      reservedOption_ = false;
      return;
    case cmd::kToggleReservedOption:
      reservedOption_ = !reservedOption_;
      loadSecondFile_ = false;
      return;
    case kExitCommand:
      close();
      return;
    default:
      return;
  }
}

void TMatFrame::closeEvent(QCloseEvent* event) {
  // A refusal by the model keeps the window open, and closed() is then not emitted.
  if (!model_.CanClose()) {
    event->ignore();
    return;
  }
  event->accept();
  emit closed();
  // Matrix and text windows only hide when asked to close, so the program ends by leaving the
  // event loop itself rather than by asking every window to close.
  QCoreApplication::exit(0);
}

void TMatFrame::showEvent(QShowEvent* event) {
  TFileMsgWin::showEvent(event);
  // Qt sends a show event each time the window is shown again, but the start-up work below may run
  // only once.
  if (firstPaintDone_) return;
  firstPaintDone_ = true;
  // The zero timer puts the work off until control returns to the event loop, after this show
  // event is done. Maximising comes first, so a pending file opens in a frame of its final size.
  QTimer::singleShot(0, this, [this] {
    MaximiseIfStored();
    OpenPendingFile();
  });
}

void TMatFrame::MaximiseIfStored() {
  if (!maximiseOnStart_) return;
  maximiseOnStart_ = false;
  showMaximized();
}

void TMatFrame::OpenPendingFile() {
  if (!pendingFile_.empty()) {
    std::string path = std::move(pendingFile_);
    // A moved-from string has no guaranteed content, hence the explicit clear. It comes before the
    // opening, so a nested call finds nothing pending and cannot open the file twice.
    pendingFile_.clear();
    model_.OpenFileByExtension(path);
  }
}

void TMatFrame::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers a drop only if the drag was accepted here. Any URL is enough at this point;
  // OpenDropped later skips those that are not local files.
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void TMatFrame::dropEvent(QDropEvent* event) {
  OpenDropped(*event->mimeData());
  event->acceptProposedAction();
}

void TMatFrame::OpenDropped(const QMimeData& data) {
  // Local files are opened one after another in the order given, each path converted to the file
  // system's 8-bit encoding.
  for (const QUrl& url : data.urls())
    if (url.isLocalFile())
      model_.OpenFileByExtension(QFile::encodeName(url.toLocalFile()).toStdString());
}

}  // namespace tabulo
