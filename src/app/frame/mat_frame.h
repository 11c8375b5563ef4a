#pragma once
#include <memory>
#include <string>

#include "app/document/matrix_document.h"
#include "app/frame/worked_logs.h"
#include "app/frame/workspace.h"
#include "app/host.h"
#include "core/analysis/echelon.h"
#include "core/analysis/generators.h"
#include "core/analysis/geometry.h"
#include "core/analysis/line_ops.h"
#include "core/analysis/poly_picture.h"
#include "core/analysis/simplex.h"
#include "core/documents/matrix_text_forms.h"
#include "core/formula/formula_engine.h"
#include "core/matrix/calc/calc_eval.h"

// The frame's model: the active mode, the lettered workspace, the display documents of linear
// programming, the echelon stepper and the row operations, and every command that makes or
// changes matrices. Front ends call these operations; all messages go through the Host.
namespace tabulo {

// The outcome of storing a matrix under a letter.
// The decompositions, in the order of their menu items.
enum class DecompositionKind { kEigen, kDiagonalize, kLu, kQr, kLeastSquares, kSpaces };
inline constexpr int kDecompositionKinds = 6;

struct StoreOutcome {
  Status status = kOk;                 // kOk, or the message shown (4 "mais nenhum espaço")
  bool stored = false;                 // false also when the user declined to overwrite
  MatrixDocument* document = nullptr;  // the document that holds the letter afterwards, if any
};

class MatFrame {
 public:
  explicit MatFrame(Host& host);
  ~MatFrame();

  Host& host() { return host_; }
  Poller& poller() { return poller_; }
  int activeMode() const { return mode_; }
  MatKind activeKind() const { return KindOfMode(mode_); }
  Workspace& workspace() { return workspace_; }
  bool modeUsed(int mode) const { return modeUsed_[mode]; }
  bool whiteBackground() const { return whiteBackground_; }
  void ToggleWhiteBackground();

  // The letters (1..26) that hold a document in the active mode, A to Z: the items of the letter
  // list (commands 500 + letter) and, in real mode only, of the report list (530 + letter).
  std::vector<int> LetterList() const;
  bool HasReportList() const { return mode_ == 0; }
  // Calculate, Solve, the echelon stepper and the row operations need a matrix of the active
  // mode to have existed; linear programming one of real mode.
  bool CalcCommandsEnabled() const { return modeUsed_[mode_]; }
  bool LinearProgramEnabled() const { return modeUsed_[0]; }

  MatrixDocument& lpDisplay() { return *lp_; }
  MatrixDocument& echelonDisplay() { return *echelon_; }
  MatrixDocument& opsDisplay() { return *ops_; }

  // Reads the matrices of the active mode's letters, for the calculation language.
  CalcLookup ActiveLookup();

  // Shows the message of status n through the host, with the empty title of error boxes. kOk
  // and a stop, which the user asked for, show nothing.
  void ShowError(Status n);
  // The overwrite question of the exports ("sobreescrever o arquivo existente?" under
  // "cuidado!") when path names an existing file: true when it may be written.
  bool MayOverwrite(const std::string& path);

  // True, after showing message 111, while an entry of a document of the active mode is being
  // edited.
  bool EditInProgress();
  // The close question: when anything is changed, "deseja salvar?"; on "sim" every changed
  // document asks its own save question (A to Z, real, complex and integer, then the displays)
  // and a cancel keeps the program open. True when the program may close.
  bool CanClose();
  // Switches the number mode (0 real, 1 complex, 2 integer); nothing while an edit is open.
  void SwitchMode(int mode);

  // Stores a matrix of `kind` under letter 1..26, or under the free-letter rule for 0: a new
  // document for an empty slot, else the existing one replaces its matrix after the overwrite
  // question. New documents are named "mat" + letter + the kind's extension and start changed.
  StoreOutcome StoreMatrix(MatKind kind, int letter, TMatData matrix);

  // The Calculate command: parses and evaluates `text` over the active mode's workspace and
  // stores the result under letter index 0..25; the notes of that letter's document become the
  // text. Returns the status (also shown when positive).
  Status Calculate(int letterIndex, const std::string& text);

  // The formula matrix command: rows and columns texts, the formula in i and j; stores a real
  // or complex matrix under letter index 0..25 (nothing in integer mode) and sets its notes.
  // Returns the status (also shown when positive; an entry that fails to evaluate is no error).
  Status FormulaMatrix(int letterIndex, const std::string& rowsText, const std::string& colsText,
                       const std::string& formula);
  FormulaEngine& formulaEngine() { return formula_; }

  // --- generators: each stores under letter index 0..25 and labels the result; errors are
  // shown and store nothing. Axis and source letters are indexes 0..25, or -1 for the fields.
  void NewMatrix(int letterIndex, const NewMatrixRequest& request);
  void Rotation2D(int letterIndex, const std::string& degrees);
  void Rotation3D(int axisLetter, int letterIndex, const Rotation3DRequest& fields);
  void PythagoreanRotation(int axisLetter, int angleLetter, int letterIndex,
                           const PythagoreanRequest& fields);
  void ProjectReflect(int axisLetter, int letterIndex, bool projection);
  void ProjectReflectInteger(int axisLetter, int letterIndex, bool projection);
  void RandomUnimodular(const std::string& rows, int letterIndex);
  void CopyColumn(int sourceLetter, int letterIndex, const std::string& column);

  // Solve M X = B (letter indexes 0..25; zeros: B = 0): stores X ("solução") and, for a
  // non-trivial kernel, its basis under K ("base do núcleo"). Returns the status (shown when
  // positive).
  Status Solve(int mLetter, int bLetter, int xLetter, int kLetter, bool zeros);

  // --- decompositions of the active mode's letters (indexes 0..25): each stores its results
  // through the workspace, with notes naming the operation and the source, and writes a short
  // report into the source's text window. Result letters must differ from one another
  // (kInconsistent). Errors are shown; the status is returned.
  Status LuCommand(int src, int p, int l, int u);
  Status QrCommand(int src, int q, int r);
  Status LeastSquaresCommand(int m, int b, int x);
  Status SpacesCommand(int src, int row, int col, int nul, int left);
  // The menu items: asks for the letters in a dialog of fields (remembered from the last use,
  // first preset to the usual names) and runs the decomposition.
  void DecompositionDialog(DecompositionKind kind);
  // Eigenvalues with their multiplicities in the report, eigenspace bases side by side in V.
  Status EigenCommand(int src, int v);
  // P and D with P D P^-1 = A, or the report says why A is not diagonalisable.
  Status DiagonalizeCommand(int src, int p, int d);

  // The one-matrix report of letter index 0..25 of the active mode into that document's text
  // window; nothing when the letter is empty or the mode is not real.
  void MatrixReport(int letterIndex);

  // The geometry of letter index 0..25 of the active mode, a 2 x 2 or 3 x 3 real or integer
  // matrix: the numbers the geometry window draws and their text. Errors are shown.
  Status Geometry(int letterIndex, MatrixGeometry& facts, std::string& text);
  // The same for a document of any mode (a matrix window's own matrix).
  Status Geometry(const MatrixDocument& d, MatrixGeometry& facts, std::string& text);

  // The picture of the report's characteristic polynomial of letter index 0..25, a square real
  // matrix: the numbers the picture draws and their text. Errors are shown; kStopped when the
  // work was stopped.
  Status ReportPicture(int letterIndex, PolyPicture& facts, std::string& text);
  Status ReportPicture(const MatrixDocument& d, PolyPicture& facts, std::string& text);

  // The step budget of "final": LinearProgram and the echelon steppers run to the end.
  static constexpr int32_t kStepsToTheEnd = kEchelonToEnd;
  static_assert(kStepsToTheEnd == kLpRunToEnd);

  // Linear programming on the real letters F, B (constraints) and C (right-hand sides) with a
  // step budget: -1 when the run ended, 0 when the budget ran out, or the error shown.
  int LinearProgram(int fLetter, int bLetter, int cLetter, int64_t budget, bool maximise);
  // Stores the linear-programming display's matrix under the letter ("dados de prog linear").
  void SaveLPDisplay(int letterIndex);

  // The echelon stepper: reduces a copy of the letter's matrix (or [A | I], [M | B] in the
  // other forms) by `budget` steps into the echelon display, exactly on fractions in integer
  // mode, and logs the steps. 108 or 111 come back without a message and leave the display
  // alone.
  Status EchelonStep(int letterIndex, int32_t budget);
  EchelonForm echelonForm() const { return logs_.echelonForm; }
  void SetEchelonForm(EchelonForm form, int rightLetter = 1) {
    logs_.echelonForm = form, logs_.rightLetter = rightLetter;
  }
  // Stores the echelon display's matrix under the letter, labelled "forma escada".
  void SaveEchelonDisplay(int letterIndex);

  // The row and column operations on the operations display (columns: the "colunas" choice).
  void LoadOpsDisplay(int letterIndex);
  void MultiplyLine(const std::string& index, const std::string& factor, bool columns);
  void SwapLines(const std::string& first, const std::string& second, bool columns);
  void AddMultipleOfLine(const std::string& source, const std::string& factor,
                         const std::string& target, bool columns);
  void UndoOperation();
  bool CanUndoOperation() const { return !opRecords_.empty(); }

  // --- worked solutions: each display keeps the log of the steps that made it ---
  // The stepper on [A | I] ("Inversa passo a passo") or on [M | B] ("Sistema passo a passo"):
  // sets what EchelonStep reduces from then on and takes the first click. kIncompatible (shown)
  // for A not square or B with other rows; 108 and 111 as EchelonStep.
  Status EchelonInverseStep(int letterIndex, int32_t budget);
  Status EchelonSystemStep(int mLetter, int bLetter, int32_t budget);
  const StepLog& Steps(StepsOf which) const;
  // The log as text, a LaTeX document or a Markdown text (CP1252; Markdown files are UTF-8).
  std::string StepsDocument(StepsOf which, StepsForm form);
  // "Passos": the log into the display's text window.
  void ShowSteps(StepsOf which);
  // Writes the log to path as LaTeX or Markdown; kCannotSave is shown.
  Status ExportSteps(StepsOf which, StepsForm form, const std::string& path);
  // The save dialog and the overwrite question, then ExportSteps and the "sucesso" box.
  void ExportStepsCommand(StepsOf which, StepsForm form);

  // "Abrir": a matrix file of the active mode, chosen in the open dialog, into a free letter.
  void OpenMatrixCommand();
  // A dropped or named file: ".fma", ".cma" or ".ima" (any case) opens as that kind, anything
  // else is ignored.
  void OpenFileByExtension(const std::string& path);
  // "Colar": a real matrix from the numbers of the clipboard text.
  void PasteMatrixCommand();
  bool PasteEnabled();
  // "TeXto matriz": the save dialog, the overwrite question, the delimiter and alignment
  // choices, then the TeX file and the "sucesso" box; silent when the file cannot be created.
  void TeXMatrixCommand(MatrixDocument& d);
  // "Texto externo": the document's matrix as plain text in its export text window.
  void ExportMatrixText(MatrixDocument& d);

  // --- the classroom formats: spreadsheets, CSV, LaTeX, Markdown, Matrix Market ---
  // "Copiar como": the matrix as text in a form, put on the clipboard and returned.
  std::string CopyMatrixAs(MatrixDocument& d, CopyForm form);
  // Whether "planilha" copies and exports use decimal commas; remembered in a settings file.
  bool SheetDecimalComma();
  void SetSheetDecimalComma(bool comma);
  // "Importar": a CSV or Matrix Market file, chosen in the open dialog, into a free letter of
  // the workspace of the file's number kind.
  void ImportMatrixCommand();
  void ImportFile(const std::string& path);
  // "Exportar": the save dialog, the overwrite question, then CSV or Matrix Market by the
  // extension. ExportMatrixFile is the same without dialogs; returns the status (shown).
  void ExportMatrixCommand(MatrixDocument& d);
  Status ExportMatrixFile(MatrixDocument& d, const std::string& path, bool decimalComma);
  // "Copiar para o modo inteiro" / "real": a copy in the workspace of `target` (mkInteger from a
  // real document, mkReal from an integer one) under its free letter, with notes naming the
  // source. Returns the status (shown).
  Status CopyToMode(MatrixDocument& d, MatKind target);
  // How an integer document shows its entries: numerators, fractions or decimals.
  void SetIntegerView(MatrixDocument& d, IntegerView view);

 private:
  // Held by every command that may run long: it pins the mode the command works in, so that a
  // mode switch while the work polls cannot send the result elsewhere, and tells the host when
  // the work ended.
  class CommandScope;
  // The kind the running command works in; the active kind between commands.
  MatKind workKind() const { return KindOfMode(commandMode_ >= 0 ? commandMode_ : mode_); }

  std::unique_ptr<MatrixDocument> NewDocument(MatKind kind, int letter, TMatData matrix);
  // Puts a complete document under its empty letter and tells the host, which only now makes
  // its window.
  MatrixDocument* AddDocument(MatKind kind, int letter, std::unique_ptr<MatrixDocument> d);
  // Records and performs one operation on the operations display, showing a field error.
  void ApplyOperation(Status fieldStatus, const TLineOp& op);
  // The same in integer mode, with the factor field read as an exact fraction.
  void ApplyExactOperation(Status fieldStatus, const TLineOp& op, const std::string& factor);
  // The operations log: restarted from a loaded matrix, one step per applied operation.
  void StartOpsLog(int letterIndex, const TMatData& display);
  void LogOperation(const TLineOp& op, TMatData numbers, const TMatData& after);
  // Shows a failed result, or stores a good one of `kind` and sets its notes.
  void StoreGenerated(MatKind kind, int letterIndex, GeneratorResult result);
  // One result of a decomposition: the letter index, the matrix, the notes' message entry.
  struct DecompositionPart {
    int letter;
    TMatData matrix;
    int notesEntry;
  };
  // The source document of a decomposition, or null after showing why (an edit in progress,
  // a missing letter); status says which.
  const MatrixDocument* DecompositionSource(int letterIndex, Status& status);
  // Stores the parts (an empty matrix is skipped) and shows the report, with a line per part
  // stored, in the source's text window.
  void StoreDecomposition(int sourceLetter, std::vector<DecompositionPart> parts,
                          std::string report);
  // The matrix of letter index 0..25 in the workspace of a kind, or null.
  const TMatData* MatrixOf(MatKind kind, int letterIndex) const;
  // Stores the file at path under the free-letter rule: a new document reads it (a refused file
  // leaves it a zero matrix), an existing one after the overwrite question (a refused file
  // leaves its matrix as it was). Message 11 for a refused file.
  void OpenIntoLetter(MatKind kind, const std::string& path);
  // A pasted text in one of the table forms: true when it was one (stored, or its message
  // shown); false leaves it to the number extraction.
  bool PasteTableForm(const std::string& text);
  int sheetDecimalComma_ = -1;  // -1 until the settings file is read

  Host& host_;
  HostPoller poller_;
  int mode_ = 0;
  Workspace workspace_;
  bool modeUsed_[3] = {false, false, false};
  bool whiteBackground_ = false;
  std::unique_ptr<MatrixDocument> lp_, echelon_, ops_;
  FormulaEngine formula_;
  FileDialogState openDialogs_[3];
  LineOpList opRecords_;
  std::vector<std::string> decompositionFields_[kDecompositionKinds];
  int commandMode_ = -1;  // the mode of the running command, -1 between commands
  // Files handed over while another is being opened (its questions still open) wait here.
  std::vector<std::string> pendingOpens_;
  bool opening_ = false;
  WorkedLogs logs_;
  MatrixDocument& DisplayOf(StepsOf which);
  std::string StepsTitle(StepsOf which);
};

}  // namespace tabulo
