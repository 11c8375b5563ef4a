#!/usr/bin/env bash
# tabulo and tabulo-cli answer --version and --help alone on standard output with exit code 0,
# without a display; any other command line keeps its meaning.
#   program_options.sh TABULO TABULO_CLI VERSION
set -u
gui=$1 cli=$2 version=$3
failed=0
out=$(mktemp) err=$(mktemp)
trap 'rm -f "$out" "$err"' EXIT

check() {  # check NAME EXPECTED_FIRST_LINE COMMAND...
  local name=$1 first=$2
  shift 2
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" >"$out" 2>"$err"
  local rc=$?
  if [ $rc -ne 0 ] || [ -s "$err" ] || [ "$(head -n 1 "$out")" != "$first" ]; then
    echo "FAIL $name: exit $rc, first line '$(head -n 1 "$out")', error '$(cat "$err")'"
    failed=1
  fi
}

check "tabulo --version" "tabulo $version" "$gui" --version
check "tabulo --help" "uso: tabulo [ARQUIVO ...]" "$gui" --help
check "tabulo-cli --version" "tabulo-cli $version" "$cli" --version
check "tabulo-cli --help" "uso: tabulo-cli [--answer sim|nao] [--seed N] [ARQUIVO]" "$cli" --help
grep -q -- "--version" "$out" || { echo "FAIL: the console's help does not name --version"; failed=1; }

# Only the word alone is an option.
if "$cli" --version extra >"$out" 2>"$err"; then
  echo "FAIL tabulo-cli --version extra: answered as an option"
  failed=1
fi
exit $failed
