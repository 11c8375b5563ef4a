#!/usr/bin/env bash
# Builds the Debian package with cpack, unpacks it into a scratch root with dpkg -x (no root
# needed) and checks it: its control fields, exactly the files it should hold, the desktop entry
# against the programs, icons and MIME types it names, the programs' libraries, and that the
# unpacked tabulo-cli runs a script whose saved files the package's MIME types recognise.
# Usage: package_test.sh CPACK_CONFIG WORK_DIR MIME_PROBE WITH_GUI(0|1) "ICON SIZES"
set -euo pipefail
config=$1 work=$2 probe=$3 with_gui=$4 sizes=$5
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

rm -rf "$work"
mkdir -p "$work/out" "$work/run" "$work/nohome"
if ! cpack --config "$config" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack could not build the package" >&2
  exit 1
fi
mapfile -t debs < <(find "$work/out" -maxdepth 1 -name '*.deb')
[ ${#debs[@]} -eq 1 ] || { echo "FAIL: expected one .deb, found ${#debs[@]}" >&2; exit 1; }
deb=${debs[0]}
root=$work/root
dpkg -x "$deb" "$root"

# Control fields: the libraries come from dpkg-shlibdeps, the Qt platform plugins and
# translations by hand.
[ "$(dpkg-deb -f "$deb" Package)" = tabulo ] || fail "package name is not tabulo"
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "architecture differs from this machine's"
depends=$(dpkg-deb -f "$deb" Depends)
wanted_deps=(libc6 libstdc++6)
[ "$with_gui" = 1 ] && wanted_deps+=(libqt6widgets6 libqt6gui6 libqt6core6 libqt6svg6 qt6-qpa-plugins qt6-translations-l10n)
dep_names=$(sed 's/([^)]*)//g; s/[,|]/\n/g; s/ //g' <<<"$depends")
for dep in "${wanted_deps[@]}"; do
  grep -qxF "$dep" <<<"$dep_names" || fail "Depends lacks $dep: $depends"
done

# Exactly these files, nothing stray from other install rules.
share=usr/share
expected=(usr/bin/tabulo-cli "$share/applications/tabulo.desktop" "$share/mime/packages/tabulo.xml"
  "$share/icons/hicolor/scalable/apps/tabulo.svg")
[ "$with_gui" = 1 ] && expected+=(usr/bin/tabulo)
for size in $sizes; do expected+=("$share/icons/hicolor/${size}x$size/apps/tabulo.png"); done
diff <(printf '%s\n' "${expected[@]}" | sort) <(cd "$root" && find . -type f | sed 's|^\./||' | sort) ||
  fail "the package's files differ from the expected list (< expected, > packaged)"

# Each PNG holds the size its folder names (PNG header: width and height, big-endian).
for size in $sizes; do
  png=$root/$share/icons/hicolor/${size}x$size/apps/tabulo.png
  [ -f "$png" ] || continue
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$width x $height" = "$size x $size" ] || fail "icon ${size}x$size is $width x $height"
done

# The programs are executables whose libraries all resolve on this machine.
for program in tabulo-cli $([ "$with_gui" = 1 ] && echo tabulo); do
  exe=$root/usr/bin/$program
  [ -x "$exe" ] || { fail "$program is not executable"; continue; }
  if ldd "$exe" | grep -q 'not found'; then fail "$program misses libraries: $(ldd "$exe")"; fi
done

# The desktop entry is valid and names what the package holds.
desktop=$root/$share/applications/tabulo.desktop
if [ -f "$desktop" ]; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate rejects the desktop entry"
  key() { sed -n "s/^$1=//p" "$desktop"; }
  exec_program=$(key Exec | cut -d' ' -f1)
  [ "$with_gui" = 0 ] || [ -x "$root/usr/bin/$exec_program" ] || fail "Exec names $exec_program"
  [ -f "$root/$share/icons/hicolor/scalable/apps/$(key Icon).svg" ] || fail "Icon names $(key Icon)"
  [ -n "$(key Comment)" ] && [ -n "$(key GenericName)" ] || fail "Comment or GenericName missing"
  desktop_types=$(key MimeType | tr ';' '\n' | sed '/^$/d' | sort)
  xml_types=$(grep -o 'mime-type type="[^"]*"' "$root/$share/mime/packages/tabulo.xml" |
    sed 's/.*"\(.*\)"/\1/' | sort)
  [ "$desktop_types" = "$xml_types" ] || fail "MimeType ($desktop_types) differs from the XML ($xml_types)"
fi

# The unpacked console program runs a script and saves one file of each kind.
cd "$work/run"
cat >script.tab <<'SCRIPT'
matrix A 2 2 1 2 3 4
calc B A*A
show B
save B b.fma
mode complex
matrix C 1 1 1+I
save C c.cma
mode integer
matrix D 1 2 1 -3
denom D 4
save D d.ima
SCRIPT
# A matrix prints as its text export does, with CR LF line ends.
printf '  7.00000   10.00000  \r\n 15.00000   22.00000  \r\nnotas: A*A\nexit 0\n' >expected.out
status=0
TABULO_SEED=1 "$root/usr/bin/tabulo-cli" script.tab >actual.out 2>cli.err || status=$?
echo "exit $status" >>actual.out
diff expected.out actual.out || fail "the unpacked tabulo-cli printed otherwise: $(cat cli.err)"

# The package's MIME description recognises the saved files by name in any case, and by their
# content alone when the name says nothing.
for f in b.fma c.cma d.ima; do
  [ -f "$f" ] || continue
  cp "$f" "${f%.*}-bare"
  cp "$f" "$(tr '[:lower:]' '[:upper:]' <<<"$f")"
done
cat >expected.mime <<'OUT'
application/x-tabulo-real-matrix application/x-tabulo-real-matrix matriz real do Tabulo
application/x-tabulo-real-matrix application/x-tabulo-real-matrix matriz real do Tabulo
application/x-tabulo-real-matrix application/x-tabulo-real-matrix matriz real do Tabulo
application/x-tabulo-complex-matrix application/x-tabulo-complex-matrix matriz complexa do Tabulo
application/x-tabulo-complex-matrix application/x-tabulo-complex-matrix matriz complexa do Tabulo
application/x-tabulo-complex-matrix application/x-tabulo-complex-matrix matriz complexa do Tabulo
application/x-tabulo-integer-matrix application/x-tabulo-integer-matrix matriz inteira do Tabulo
application/x-tabulo-integer-matrix application/x-tabulo-integer-matrix matriz inteira do Tabulo
application/x-tabulo-integer-matrix application/x-tabulo-integer-matrix matriz inteira do Tabulo
OUT
LC_ALL=C.UTF-8 XDG_DATA_HOME="$work/nohome" XDG_DATA_DIRS="$root/$share" \
  "$probe" b.fma B.FMA b-bare c.cma C.CMA c-bare d.ima D.IMA d-bare >actual.mime
diff expected.mime actual.mime || fail "MIME types of the saved files differ"

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed; the unpacked package is in $root" >&2
  exit 1
fi
echo "package $(basename "$deb") checked"
