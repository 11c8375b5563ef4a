/*
 * Specialises the matrix window for the three display documents. The constructor swaps in the
 * display's help names and caption, and Command sends the export and step commands to the model,
 * leaving other ids to TMatWin.
 */
#include "gui/matwin/disp_win.h"

#include "app/document/matrix_document.h"
#include "app/frame/mat_frame.h"
#include "resources/named_ids.h"

namespace tabulo {

TDispWin::TDispWin(MatFrame& model, MatrixDocument& document, const std::string& helpName,
                   QWidget* parent)
    : TMatWin(model, document, parent, "LPMENU") {
  state_.helpNames[0] = helpName;
  // The file menu's help names a text the program does not have; the matrix window's file
  // help is the nearest one.
  state_.helpNames[2] = "TBMFILEH";
  state_.helpNames[5] = "TBMMISCH";
  // Virtual calls made while TMatWin was being constructed could not reach the TitleText override
  // below; from here on they do.
  SetTitle(false);
}

std::string TDispWin::TitleText() const {
  return doc_.title;
}

void TDispWin::Command(int id) {
  // The display is recognised by the document's address, not its contents; a document that is
  // neither the echelon nor the operations display counts as the linear programming one.
  const StepsOf steps = &doc_ == &model_.echelonDisplay() ? StepsOf::kEchelon
                        : &doc_ == &model_.opsDisplay()   ? StepsOf::kOps
                                                          : StepsOf::kLp;
  switch (id) {
    case cmd::kExportProgramText:
      model_.ExportMatrixText(doc_);
      return;
    case kShowStepsCommand:
      model_.ShowSteps(steps);
      return;
    case kStepsLatexCommand:
      model_.ExportStepsCommand(steps, StepsForm::kLatex);
      return;
    case kStepsMarkdownCommand:
      model_.ExportStepsCommand(steps, StepsForm::kMarkdown);
      return;
    default:
      TMatWin::Command(id);
  }
}

}  // namespace tabulo
