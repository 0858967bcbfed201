#!/bin/sh
# scripts/update-translations on a copy of the tree: a run with no key changed leaves every
# table byte for byte as it was, and a run that adds a key adds only that key's entry, leaving
# each entry already written (its no-break spaces included) as the translator wrote it.
# Usage: update-translations.sh <repository root>. Skipped (77) without lupdate.
set -eu
root="$1"
command -v lupdate >/dev/null || [ -x /usr/lib/qt6/bin/lupdate ] || exit 77
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The real tables: nothing to add, nothing changes.
mkdir -p "$work/tree/resources"
cp -r "$root/src" "$root/scripts" "$work/tree/"
cp -r "$root/resources/translations" "$work/tree/resources/"
"$work/tree/scripts/update-translations" >/dev/null
diff -r "$root/resources/translations" "$work/tree/resources/translations" \
  || fail "a run with no key changed rewrote a table"

# A small table whose entries hold U+00A0 and U+202F, in a plain and in a numerus entry.
small="$work/small"
mkdir -p "$small/src" "$small/resources/translations"
cp -r "$root/scripts" "$small/"
nbsp="$(printf '\302\240')"
nnbsp="$(printf '\342\200\257')"
cat > "$small/src/Texts.cpp" <<CPP
auto a = tr("“%@”");
auto b = tr("Total:");
auto c = trn("%ld files", "%ld file", count);
CPP
cat > "$small/resources/translations/kelvo_fr.ts" <<TS
<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvo</name>
    <message>
        <source>“%@”</source>
        <translation>«${nbsp}%@${nnbsp}»</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total${nnbsp}:</translation>
    </message>
    <message numerus="yes">
        <source>%ld files</source>
        <translation>
            <numerusform>%ld${nbsp}fichier</numerusform>
            <numerusform>%ld${nbsp}fichiers</numerusform>
        </translation>
    </message>
</context>
</TS>
TS
cp "$small/resources/translations/kelvo_fr.ts" "$work/fr.before"
"$small/scripts/update-translations" >/dev/null
cmp -s "$work/fr.before" "$small/resources/translations/kelvo_fr.ts" \
  || { diff "$work/fr.before" "$small/resources/translations/kelvo_fr.ts"; fail "unchanged entries were rewritten"; }

echo 'auto d = tr("Brand new");' >> "$small/src/Texts.cpp"
"$small/scripts/update-translations" >/dev/null
table="$small/resources/translations/kelvo_fr.ts"
grep -q '<source>Brand new</source>' "$table" || fail "the new key was not added"
grep -A1 '<source>Brand new</source>' "$table" | grep -q 'type="unfinished"' \
  || fail "the new key is not marked unfinished"
grep -q '&#x' "$table" && fail "an entry was written with character references"
for text in "«${nbsp}%@${nnbsp}»" "Total${nnbsp}:" "%ld${nbsp}fichier<" "%ld${nbsp}fichiers<"; do
  grep -qF "$text" "$table" || fail "lost: $text"
done
# Apart from the new entry, the table is byte for byte as it was.
python3 - "$table" > "$work/after.kept" <<'PYTHON'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
sys.stdout.write(re.sub(r"    <message>\n        <source>Brand new</source>.*?</message>\n", "", text, flags=re.S))
PYTHON
cmp -s "$work/fr.before" "$work/after.kept" \
  || { diff "$work/fr.before" "$work/after.kept"; fail "the run changed more than the new entry"; }
echo ok
