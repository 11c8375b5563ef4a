#pragma once
#include <QPointer>
#include <map>
#include <memory>
#include <string>

#include "app/frame/worked_logs.h"
#include "core/documents/frame_settings.h"
#include "gui/toolkit/doc_win.h"

class QMenu;
class QMimeData;

// The frame: the program's main window over the model. It carries the menu bar of the active
// number mode over a plain coloured client, mirrors the model's documents in matrix windows,
// keeps the letter lists, the display windows, the message window and the modeless dialogs,
// routes every menu command to the model, and stores its rectangle in "tb.ini".
namespace tabulo {

class MatFrame;
class MatrixDocument;
struct TextOutput;
class TMatWin;
class TCalcDlg;
class CommandDialogs;
class ModeBanner;

class TMatFrame : public TFileMsgWin {
  Q_OBJECT

 public:
  // The frame over `model`, whose host (the same object as `host`) reports to this frame.
  TMatFrame(MatFrame& model, Host& host);
  ~TMatFrame() override;

  MatFrame& model() { return model_; }
  TMatWin& lpDisplayWindow() { return *lp_; }
  TMatWin& echelonDisplayWindow() { return *echelon_; }
  TMatWin& opsDisplayWindow() { return *ops_; }
  TDocWin& messageWindow() { return *messages_; }
  CommandDialogs& commandDialogs() { return *dialogs_; }
  // The Calculate dialog once it was opened, else null.
  TCalcDlg* calcDialog() const { return calc_; }
  // The window of a document (a lettered matrix or a display), or null.
  TMatWin* WindowOf(const MatrixDocument& d) const;
  // The window of letter 1..26 in the active mode, or null.
  TMatWin* LetterWindow(int letter) const;

  // "tabulo [real]" and the others.
  std::string TitleText() const;
  // The file named on the command line, opened once the frame is first shown.
  void SetPendingFile(const std::string& path) { pendingFile_ = path; }
  // A start of the program handed over its command-line text: restore and raise the frame, and
  // open the text as a file when it is longer than one character.
  void ReceiveHandOver(const std::string& path);
  // Files dropped on the frame: each local file opens by its extension.
  void OpenDropped(const QMimeData& data);
  // The frame's settings as "tb.ini" would store them now.
  FrameSettingsFile CurrentSettings() const;
  // Writes "tb.ini" (nothing when it cannot be created).
  void WriteSettings() const;

  // What the model reports through its host.
  void DocumentCreated(MatrixDocument& d);
  void DocumentChanged(MatrixDocument& d);
  void DocumentShown(MatrixDocument& d);
  void DocumentHidden(MatrixDocument& d);
  void TextShown(MatrixDocument& d, TextOutput& text);
  void ModeChanged(int mode);
  // The letter list (third popup) and, in real mode, the report list ("&Uma matriz"); the mode
  // and white-background check marks.
  void RebuildLetterMenus();
  QMenu* LetterListMenu() const;
  QMenu* ReportListMenu() const;

  bool CommandEnabled(int id) override;
  void Command(int id) override;

 signals:
  // The frame closed for good (the program ends).
  void closed();

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  void SetUp();
  void ReadSettings();
  void LoadModeMenu();
  // Once the frame is first shown: it maximises when "tb.ini" said so, then opens the file
  // named on the command line.
  void MaximiseIfStored();
  void OpenPendingFile();
  void ShowCalcDialog();
  void ShowWorkedStepper(EchelonForm form);
  QMenu* Popup(int index) const;

  MatFrame& model_;
  std::map<const MatrixDocument*, TMatWin*> windows_;
  TMatWin* lp_ = nullptr;
  TMatWin* echelon_ = nullptr;
  TMatWin* ops_ = nullptr;
  TDocWin* messages_ = nullptr;
  ModeBanner* banner_ = nullptr;
  TCalcDlg* calc_ = nullptr;
  std::unique_ptr<CommandDialogs> dialogs_;
  std::string pendingFile_;
  bool maximiseOnStart_ = false;
  bool firstPaintDone_ = false;
  // The two stored options of "tb.ini".
  bool loadSecondFile_ = false;
  bool reservedOption_ = true;
  int mode_ = 0;
};

}  // namespace tabulo
