/*
 * Serves the program's questions with Qt dialogs and keeps long computations stoppable. Each box
 * opens over the window DialogParent picks. During long work the computation calls PollKey, which
 * shows the busy box and briefly runs the event loop with this object as a filter on the whole
 * application; the filter turns a key press into the poll's answer and drops other user input.
 * WorkEnded must follow the work, to clear the progress and the flags the polls left.
 */
#include "gui/toolkit/gui_host.h"

#include <QApplication>
#include <QClipboard>
#include <QFileDialog>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include "app/message_table.h"
#include "app/toolkit/dialog_template.h"
#include "app/toolkit/menu_resource.h"
#include "gui/toolkit/dialog_builder.h"
#include "gui/toolkit/dialogs.h"
#include "gui/toolkit/give_back_focus.h"
#include "gui/toolkit/qt_text.h"
#include "resources/named_ids.h"

namespace tabulo {
namespace {

// Indexed by the numeric value of AskKind in AskUser, so the order here must match that
// enumeration.
const char* const kTemplates[] = {"OKMBOX", "YNMBOX", "YNCMBOX"};
// How long the busy box stays up after the last look, and after a stop with its status line.
constexpr int kBusyLinger = 500;
constexpr int kInterruptedLinger = 4000;

// The input a user gives a window; while work runs none of it reaches the program.
bool IsUserInput(QEvent::Type type) {
  // Mouse moves and paints are not listed and so pass the filter. Close is listed, so no window
  // can be closed under a running computation.
  switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::Close:
      return true;
    default:
      return false;
  }
}

// "Arquivos matriz (*.FMA)|*.fma" -> "Arquivos matriz (*.FMA) (*.fma)".
QString QtFilter(const std::string& filter) {
  // Text before the bar is the description, text after it the pattern; a filter without a bar is
  // used whole.
  size_t bar = filter.find('|');
  if (bar == std::string::npos) return ToQt(filter);
  return ToQt(filter.substr(0, bar)) + " (" + ToQt(filter.substr(bar + 1)) + ")";
}

std::string WithExtension(std::string path, const std::string& extension) {
  if (extension.empty()) return path;
  // A dot counts as an extension only in the last path part: with "fma", "/a.b/data" becomes
  // "/a.b/data.fma", while "/a.b/data.txt" stays as it is.
  size_t slash = path.find_last_of('/');
  size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
    path += "." + extension;
  return path;
}

}  // namespace

GuiHost::GuiHost(QWidget* parent) : QObject(parent), window_(parent) {
  // Runs from construction, so a poll within the first look interval answers 0 without showing the
  // busy box.
  sincePoll_.start();
  sinceStart_.start();
  busyTimer_ = new QTimer(this);
  busyTimer_->setSingleShot(true);
  busyTimer_->setInterval(kBusyLinger);
  connect(busyTimer_, &QTimer::timeout, this, [this] {
    if (busy_) busy_->hide();
  });
}

GuiHost::~GuiHost() {
  // The busy box is created without a parent, so no other widget deletes it.
  delete busy_;
}

void GuiHost::ShowBusyBox() {
  // Built at the first look and then reused; its labels, bar and button belong to it and live as
  // long as it does.
  if (!busy_) {
    busy_ = new QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint);
    busy_->setWindowTitle(ToQt(MessageTable(msg::kBusyTitle)));
    auto* layout = new QVBoxLayout(busy_);
    layout->addWidget(new QLabel(ToQt(MessageTable(msg::kPressSToQuit)), busy_));
    busyBar_ = new QProgressBar(busy_);
    busyBar_->setObjectName("progress");
    busyBar_->setRange(0, 100);
    layout->addWidget(busyBar_);
    busyTimeLeft_ = new QLabel(busy_);
    busyTimeLeft_->setObjectName("timeLeft");
    layout->addWidget(busyTimeLeft_);
    busyStatus_ = new QLabel(busy_);
    busyStatus_->setObjectName("status");
    layout->addWidget(busyStatus_);
    auto* stop = new QPushButton(QStringLiteral("parar"), busy_);
    stop->setObjectName("stop");
    layout->addWidget(stop);
    // The click only sets a flag; PollKey reads it once the look is over.
    connect(stop, &QPushButton::clicked, this, [this] { stopClicked_ = true; });
  }
  busyStatus_->clear();
  ShowProgress();
  if (!busy_->isVisible()) busy_->show();
  // Each look restarts the single-shot timer, so the box hides only after 500 ms without one.
  busyTimer_->start(kBusyLinger);
}

void GuiHost::ShowProgress() {
  if (!busy_) return;
  // Work of unknown length keeps the box as it always was.
  if (busyBar_->isVisibleTo(busy_) != progress_.known()) {
    // isVisibleTo disregards whether the box itself is shown, so the layout is changed only when
    // the length of the work becomes known or unknown, not at each report.
    busyBar_->setVisible(progress_.known());
    busyTimeLeft_->setVisible(progress_.known());
    busy_->adjustSize();
  }
  if (!progress_.known()) return;
  busyBar_->setValue(progress_.Percent());
  const double left = progress_.SecondsLeft();
  busyTimeLeft_->setText(left > 0 ? ToQt(TimeLeftText(left)) : QString());
}

void GuiHost::WorkProgressed(int64_t done, int64_t total) {
  // Nanoseconds to seconds: 2,500,000,000 becomes 2.5.
  WorkProgressedAt(done, total, double(sinceStart_.nsecsElapsed()) / 1e9);
}

void GuiHost::WorkProgressedAt(int64_t done, int64_t total, double seconds) {
  progress_.Add(done, total, seconds);
  ShowProgress();  // painted at the next look
}

void GuiHost::SetWindow(QWidget* window, const std::string& keyTable) {
  window_ = window;
  keyTable_ = keyTable;
}

QWidget* GuiHost::DialogParent() const {
  QWidget* active = QApplication::activeWindow();
  // The busy box is passed over because its timer hides it, which makes it no place for a dialog.
  // The last fallback, window_, may be null.
  if (active && active != busy_ && active->isVisible()) return active;
  QWidget* given = GiveBackFocus::LastGivenBack();
  if (given && given->isVisible()) return given;
  return window_;
}

void GuiHost::ShowErrorMessage(Status n, const std::string& title) {
  QWidget* parent = DialogParent();
  // Declared before the box and so destroyed after it: the focus goes back only when the box is
  // gone. The other boxes here rely on the same order.
  GiveBackFocus back(parent);
  QMessageBox box(QMessageBox::NoIcon, ToQt(title.empty() ? MessageTable(msg::kErrorTitle) : title),
                  ToQt(ErrorText(n)), QMessageBox::Ok, parent);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

int GuiHost::AskUser(const std::string& title, const std::string& text, AskKind kind) {
  TMsgDlg dialog(DialogParent(), kTemplates[int(kind)], title, text);
  return dialog.Run();
}

bool GuiHost::ConfirmOverwrite() {
  QWidget* parent = DialogParent();
  GiveBackFocus back(parent);
  QMessageBox box(QMessageBox::Question, ToQt(MessageTable(msg::kWarning)),
                  ToQt(MessageTable(msg::kOverwriteExisting)), QMessageBox::Yes | QMessageBox::No,
                  parent);
  box.setWindowModality(Qt::ApplicationModal);
  return box.exec() == QMessageBox::Yes;
}

int GuiHost::AskFields(const std::string& templateName, const std::string& title,
                       const std::vector<std::string>& prompts, std::vector<std::string>& fields,
                       int maxLength) {
  // The dialog edits a copy, so any answer but ok leaves the caller's fields as they were. The
  // buffers point into the copy, which must not grow or shrink while the dialog lives.
  std::vector<std::string> copy = fields;
  std::vector<std::string*> buffers;
  for (std::string& f : copy) buffers.push_back(&f);
  TGenDlg dialog(DialogParent(), templateName, maxLength + 1, buffers);
  if (!title.empty()) dialog.setWindowTitle(ToQt(title));
  dialog.SetPrompts(prompts);
  int result = dialog.Run();
  if (result == kAnswerOk) fields = copy;
  return result;
}

int GuiHost::AskChoices(const std::string& templateName, const std::string& title,
                        std::vector<int>& choices) {
  TDlg dialog(DialogParent(), templateName);
  const DialogTemplate* t = FindDialogTemplate(templateName);
  if (!t) return -1;
  if (!title.empty()) dialog.setWindowTitle(ToQt(title));
  auto groups = RadioGroups(dialog, *t);
  // Surplus groups or choices are ignored, and a choice outside its group, such as -1, checks no
  // button.
  for (size_t g = 0; g < groups.size() && g < choices.size(); ++g)
    if (choices[g] >= 0 && size_t(choices[g]) < groups[g].size())
      groups[g][size_t(choices[g])]->setChecked(true);
  int result = dialog.Run();
  if (result != kAnswerOk) return result;
  // A group with no button checked keeps the choice the caller passed in.
  for (size_t g = 0; g < groups.size() && g < choices.size(); ++g)
    for (size_t i = 0; i < groups[g].size(); ++i)
      if (groups[g][i]->isChecked()) choices[g] = int(i);
  return result;
}

bool GuiHost::ChooseOpenFile(FileDialogState& state, std::string& path) {
  QWidget* parent = DialogParent();
  GiveBackFocus back(parent);
  QString chosen = QFileDialog::getOpenFileName(parent, QString(), PathToQt(state.fileName),
                                                QtFilter(state.filter));
  // An empty name means the dialog was cancelled; path and state stay untouched.
  if (chosen.isEmpty()) return false;
  path = PathFromQt(chosen);
  state.fileName = path;
  return true;
}

bool GuiHost::ChooseSaveFile(FileDialogState& state, std::string& path) {
  // The program asks its own overwrite question after the choice.
  QWidget* parent = DialogParent();
  GiveBackFocus back(parent);
  QString chosen = QFileDialog::getSaveFileName(parent, QString(), PathToQt(state.fileName),
                                                QtFilter(state.filter), nullptr,
                                                QFileDialog::DontConfirmOverwrite);
  if (chosen.isEmpty()) return false;
  // The extension is added after the dialog closes, so the final name can differ from the one
  // picked there. The state remembers the final one.
  path = WithExtension(PathFromQt(chosen), state.defaultExtension);
  state.fileName = path;
  return true;
}

bool GuiHost::ReadClipboardText(std::string& text) {
  QString t = QApplication::clipboard()->text();
  if (t.isEmpty()) return false;
  text = FromQt(t);
  return true;
}

void GuiHost::WriteClipboardText(const std::string& text) {
  QApplication::clipboard()->setText(ToQt(text));
}

int GuiHost::KeyCode(int key, int modifiers, const QString& text, const std::string& keyTable) {
  // 0 means "no key yet" to the event filter, so holding Shift does not use up the poll's answer
  // before the real key arrives.
  if (key == Qt::Key_Shift || key == Qt::Key_Control || key == Qt::Key_Alt || key == Qt::Key_Meta)
    return 0;
  QString name = QKeySequence(key | modifiers).toString(QKeySequence::PortableText);
  // The key table is asked before the character, so a key with a command there stops the work
  // whatever it types.
  if (!keyTable.empty() && KeyCommand(keyTable, name.toStdString()) != 0) return 83;
  if (text.size() == 1 && text[0].unicode() < 256) {
    int c = text[0].unicode();
    // Capitals make s and S alike: 115 - 32 = 83, the code the stop button gives too.
    return c >= 'a' && c <= 'z' ? c - 32 : c;
  }
  // Keys without a single character below 256 keep the low 16 bits of their Qt code: the left
  // arrow, 0x01000012, gives 18.
  return key & 0xffff;
}

bool GuiHost::IsBusyBoxPart(QObject* object) const {
  if (!busy_) return false;
  // A click reaches the native window object before the widget under it. The application filter
  // sees both, so both must be let through or the stop button would never get it.
  if (object == static_cast<QObject*>(busy_->windowHandle())) return true;
  auto* widget = qobject_cast<QWidget*>(object);
  return widget && (widget == busy_ || busy_->isAncestorOf(widget));
}

bool GuiHost::eventFilter(QObject* watched, QEvent* event) {
  QEvent::Type type = event->type();
  if (type == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    // The first key that carries a code wins; later ones in the same look are dropped.
    if (pendingKey_ == 0)
      pendingKey_ = KeyCode(key->key(), int(key->modifiers()), key->text(), keyTable_);
    return true;  // keys pressed during long work only answer the poll
  }
  // Timers, paints and the like go on as usual, so the busy box is redrawn and its timer can fire.
  if (!IsUserInput(type)) return QObject::eventFilter(watched, event);
  // The stop button takes its clicks; nothing else is handled or kept.
  bool click = type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
               type == QEvent::MouseButtonDblClick;
  return !(click && IsBusyBoxPart(watched));
}

void GuiHost::LookAtInput() {
  // The filter is in place only during the look, so outside it input is handled normally. The 5 ms
  // limit keeps a steady stream of events from holding up the work.
  qApp->installEventFilter(this);
  QApplication::processEvents(QEventLoop::AllEvents, 5);
  qApp->removeEventFilter(this);
}

int GuiHost::PollKey() {
  // Too soon after the last look: answers 0 and leaves the flags alone.
  if (sincePoll_.isValid() && sincePoll_.elapsed() < lookInterval_) return 0;
  ShowBusyBox();
  // Cleared before the look, so the answer below comes from this look and not an earlier one.
  pendingKey_ = 0;
  stopClicked_ = false;
  looked_ = true;
  LookAtInput();
  // The pause is counted from the end of a look, so a slow look is not followed by another
  // at once.
  sincePoll_.restart();
  // A click on stop outranks a key caught in the same look.
  return stopClicked_ ? 83 : pendingKey_;
}

void GuiHost::WorkEnded(bool interrupted) {
  if (looked_) {
    // Clicks and keys given since the last look belong to the busy time: drop them too.
    LookAtInput();
    looked_ = false;
    pendingKey_ = 0;
    stopClicked_ = false;
  }
  // Cleared first, so that ShowProgress finds the length unknown and hides the bar and the time
  // left.
  progress_.Clear();
  ShowProgress();
  if (!interrupted) return;
  // ShowBusyBox empties the status line and starts the short timer, so the text and the longer
  // delay must be set after it.
  ShowBusyBox();
  busyStatus_->setText(ToQt(MessageTable(msg::kInterrupted)));
  busyTimer_->start(kInterruptedLinger);
}

}  // namespace tabulo
