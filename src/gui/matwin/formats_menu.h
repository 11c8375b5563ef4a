#pragma once
#include <functional>

class QAction;

// The matrix window's items of the table formats: copying as text, exporting, copying into the
// other mode and the integer views. Each calls one operation of the model.
namespace tabulo {

class MatFrame;
class MatrixDocument;

// True when id is one of these items; then it has been run.
bool RunFormatsCommand(MatFrame& model, MatrixDocument& d, int id);
// Whether an item applies to the document (the mode copies and the views by kind); true for
// ids that are not these items' so the caller may ask its own rule.
bool FormatsCommandEnabled(MatFrame& model, const MatrixDocument& d, int id);
// Sets the check marks of the decimal-comma choice and of the integer views.
void UpdateFormatsChecks(MatFrame& model, const MatrixDocument& d,
                         const std::function<QAction*(int)>& action);

}  // namespace tabulo
