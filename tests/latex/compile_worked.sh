#!/usr/bin/env bash
# Exports the worked solutions of worked_documents.tab, compiles each document with pdflatex and
# checks the number of arrows (one per step that changes the matrix) and the final matrix.
# Exits 77 (skipped) when pdflatex is not installed.
set -u
cli=$1 script=$2
command -v pdflatex >/dev/null || { echo "pdflatex not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
TABULO_SEED=1 "$cli" "$script" >cli.out 2>&1 || { cat cli.out; exit 1; }
failed=0
# name, arrows expected, a row of the last matrix (as written in the document)
check() {
  local name=$1 arrows=$2 row=$3
  if ! pdflatex -interaction=nonstopmode -halt-on-error "$name.tex" >"$name.log.txt" 2>&1; then
    echo "$name.tex does not compile:"; tail -20 "$name.log.txt"; failed=1; return
  fi
  [ -s "$name.pdf" ] || { echo "$name.pdf missing"; failed=1; }
  local found
  found=$(grep -c '\\xrightarrow' "$name.tex")
  [ "$found" = "$arrows" ] || { echo "$name: $found arrows, expected $arrows"; failed=1; }
  # The last matrix is the one before \end{document}'s closing lines.
  local last
  last=$(awk '/\\xrightarrow/{buf=""} {buf=buf $0 "\n"} END{printf "%s", buf}' "$name.tex")
  grep -qF -- "$row" <<<"$last" || { echo "$name: last matrix lacks '$row'"; failed=1; }
}
# The system: 9 steps, solution (2, 3, -1).
check system_real 9 '0.00000 & 0.00000 & 1.00000 & -1.00000'
check system_integer 9 '0 & 0 & 1 & -1'
# The inverse of [2 -1 0; -1 2 -1; 0 -1 2]: 9 steps, one of them on a zero entry.
check inverse 8 '1 & 0 & 0 & \frac{3}{4} & \frac{1}{2} & \frac{1}{4}'
# The swap: 10 steps, a pivot already 1 and a zero entry among them.
check swap 8 '0 & 0 & 1'
# Two pivots, each marked in the tableau before it; the optimum x = (2, 6).
check simplex 2 '1.00000 & 0.00000 & 0.00000 & -0.33333 & 0.33333 & 2.00000'
[ "$(grep -c '\\boxed' simplex.tex)" = 2 ] || { echo "simplex: expected 2 boxed pivots"; failed=1; }
grep -q 'array}{ccc|c}' system_real.tex || { echo "system_real: no augmented bar"; failed=1; }
exit $failed
