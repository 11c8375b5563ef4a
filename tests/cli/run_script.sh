#!/usr/bin/env bash
# Runs a console script in an empty folder and compares what it prints, followed by a line
# "exit N", byte for byte with the expected file. Files the script leaves in the folder whose
# names are listed in the script's "#= NAME" lines are appended as "== NAME" and their bytes.
# The script's first line may hold options: "#! --answer nao".
set -u
cli=$1 script=$2 expected=$3
options=$(head -n 1 "$script" | sed -n 's/^#! *//p')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# Settings files the script writes stay in its folder, never in the user's.
export XDG_CONFIG_HOME="$work/config"
# shellcheck disable=SC2086
TABULO_SEED=1 "$cli" $options "$script" >"$work/out" 2>"$work/err"
echo "exit $?" >>"$work/out"
for name in $(sed -n 's/^#= *//p' "$script"); do
  echo "== $name" >>"$work/out"
  cat "$name" >>"$work/out" 2>/dev/null || echo "(missing)" >>"$work/out"
done
if ! cmp -s "$work/out" "$expected"; then
  echo "output of $script differs from $expected:"
  diff "$expected" "$work/out"
  cat "$work/err"
  exit 1
fi
