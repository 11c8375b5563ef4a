#include "core/documents/pasted_table.h"

#include "core/documents/table_readers.h"

namespace tabulo {

bool ReadPastedTable(Poller* poller, std::string_view text, MatKind kind, TMatData& out,
                     Status& status) {
  using Reader = TableRead (*)(std::string_view, CellTable&);
  // The forms with the most telling marks come first: a tab table may hold brackets, a CSV
  // line may hold bars.
  static constexpr Reader kReaders[] = {ReadLatexMatrix, ReadMarkdownTable, ReadOneLineMatrix,
                                        ReadTabTable, ReadCsvTable};
  for (Reader read : kReaders) {
    CellTable table;
    const TableRead found = read(text, table);
    if (found == TableRead::kNotThisForm) continue;
    if (found == TableRead::kBlankCell) {
      status = kBlankCell;
      return true;
    }
    status = TableToMatrix(poller, table, kind == mkInteger ? mkInteger : mkReal, out);
    return true;
  }
  return false;
}

}  // namespace tabulo
