#!/usr/bin/env bash
# export and import as a user runs them: the built program on a small file
# set, its CSV read and edited with python's csv module, the correction
# round trip (export, edit, import --replace), a bad file that changes
# nothing, and a file set locked by another process.
#
# Arguments: the built program (the assets folder is not needed).
set -u
program=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
expect_exit() {
  local want=$1; shift
  "$@" >out.txt 2>err.txt
  local got=$?
  [ "$got" = "$want" ] || fail "$* exited $got, expected $want: $(cat err.txt)"
}

printf '%s\r\n' 'SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Street,Wages,PensionPlan' \
  '123,45,6789,JANE,DOE,"1 MAIN ST, APT ""B""",45000.50,X' \
  '234,56,7890,JOHN,SMITH,2 ELM,31000,' \
  '345,67,8901,ANA,PE'"$(printf '\xc3\x91')"'A,3 OAK,12.5,' >people.csv
expect_exit 0 "$program" import SET employees people.csv
grep -q 'appended 3 records to SET.MPE' out.txt || fail "import said: $(cat out.txt)"
[ "$(stat -c %a SET.MPE)" = 600 ] || fail "SET.MPE is $(stat -c %a SET.MPE), not 600"
[ "$(stat -c %s SET.MPE)" = 714 ] || fail "SET.MPE holds $(stat -c %s SET.MPE) bytes, not 3 records"

expect_exit 0 "$program" export SET employees -o people-out.csv
[ "$(stat -c %a people-out.csv)" = 600 ] || fail "the export is not owner-only"
# CRLF after every row, no byte-order mark, a real CSV reader sees the values.
python3 - <<'PY' || fail "the exported CSV does not read back"
import csv
raw = open("people-out.csv", "rb").read()
assert not raw.startswith(b"\xef\xbb\xbf"), "byte-order mark"
assert raw.count(b"\r\n") == 4 and raw.count(b"\n") == 4, "line ends"
rows = list(csv.DictReader(open("people-out.csv", newline="", encoding="utf-8")))
assert len(rows) == 3, rows
assert list(rows[0])[:6] == ["SsnArea", "SsnGroup", "SsnSerial", "FirstName", "MiddleInitial", "LastName"]
assert rows[0]["Street"] == '1 MAIN ST, APT "B"', rows[0]["Street"]
assert [r["Wages"] for r in rows] == ["45000.50", "31000.00", "12.50"], [r["Wages"] for r in rows]
assert [r["PensionPlan"] for r in rows] == ["X", "", ""]
assert rows[2]["LastName"] == "PE\u00d1A", rows[2]["LastName"]
# The correction: John's wages were mistyped.
rows[1]["Wages"] = "31500.25"
with open("fixed.csv", "w", newline="", encoding="utf-8") as out:
    writer = csv.DictWriter(out, fieldnames=list(rows[0]))
    writer.writeheader()
    writer.writerows(rows)
PY
cp SET.MPE before.MPE
expect_exit 0 "$program" import SET employees fixed.csv --replace
cmp -s SET.MPE.bak before.MPE || fail "SET.MPE.bak is not the file before the import"
[ "$(stat -c %a SET.MPE.bak)" = 600 ] || fail "SET.MPE.bak is not owner-only"
"$program" export SET employees >again.csv || fail "export to stdout failed"
python3 - <<'PY' || fail "the corrected records are not the edited rows"
import csv
fixed = list(csv.DictReader(open("fixed.csv", newline="", encoding="utf-8")))
again = list(csv.DictReader(open("again.csv", newline="", encoding="utf-8")))
assert fixed == again, (fixed, again)
PY
# Only John's wages changed: the other two records are byte for byte the same.
cmp -s <(head -c 238 SET.MPE) <(head -c 238 before.MPE) || fail "record 1 changed"
cmp -s <(tail -c 238 SET.MPE) <(tail -c 238 before.MPE) || fail "record 3 changed"

# A bad row: every error named, nothing written.
cp SET.MPE good.MPE
printf '%s\n' 'SsnArea,SsnGroup,SsnSerial,FirstName,LastName,Wages' '12x,45,6789,A,B,1' '123,45,6789,A,B,1.5.0' >bad.csv
expect_exit 1 "$program" import SET employees bad.csv --replace
grep -qF 'bad.csv line 2, column SsnArea: "12x" may hold digits only' err.txt || fail "no SsnArea error: $(cat err.txt)"
grep -qF 'bad.csv line 3, column Wages: "1.5.0" is not an amount' err.txt || fail "no Wages error: $(cat err.txt)"
cmp -s SET.MPE good.MPE || fail "a refused import changed SET.MPE"

# Usage and unreadable files: exit 2 with the file named.
expect_exit 2 "$program" import SET employer people.csv
expect_exit 2 "$program" import SET employees missing.csv
grep -q 'missing.csv' err.txt || fail "the missing CSV is not named: $(cat err.txt)"
expect_exit 2 "$program" export NONE contractors
grep -q 'NONE.CTR' err.txt || fail "the missing data file is not named: $(cat err.txt)"

# The same rows again: refused, each row named with the record it repeats,
# nothing written and the backup left alone; --allow-repeats adds them.
cp SET.MPE.bak bak-before
expect_exit 1 "$program" import SET employees people.csv
grep -qF 'people.csv line 2 (DOE, JANE): error: the same as SET.MPE record 1, which is stored already' err.txt ||
  fail "a repeated row is not named: $(cat err.txt)"
grep -qF '2 rows are the same as records SET.MPE holds already' err.txt || fail "no repeat count: $(cat err.txt)"
cmp -s SET.MPE good.MPE || fail "a repeated import changed SET.MPE"
cmp -s SET.MPE.bak bak-before || fail "a refused import replaced the backup"
cp SET.MPE SET2.MPE
expect_exit 0 "$program" import SET2 employees people.csv --allow-repeats
[ "$(stat -c %s SET2.MPE)" = 1428 ] || fail "--allow-repeats did not append the 3 rows"

# A hostile value: its escape sequence is shown escaped, never sent raw.
printf 'SsnArea,SsnGroup,SsnSerial,FirstName,LastName\n123,45,6789,\033[2J\033]0;owned\007,X\n' >hostile.csv
expect_exit 1 "$program" import SET employees hostile.csv
grep -qF '"\e[2J\e]0;owned\x07"' err.txt || fail "the value is not shown escaped: $(cat -v err.txt)"
if grep -q "$(printf '\033')" err.txt; then fail "a raw escape reached the terminal"; fi

# A named pipe is read before the lock is taken: while its writer has not
# written, the file set is free for others.
mkfifo rows.fifo
"$program" import SET3 employees rows.fifo >fifo-out.txt 2>&1 &
importer=$!
sleep 0.3
flock -n SET3.LCK true || fail "the import holds the lock while it waits for its pipe"
cat people.csv >rows.fifo
wait "$importer" || fail "the import from a pipe failed: $(cat fifo-out.txt)"
[ "$(stat -c %s SET3.MPE)" = 714 ] || fail "the rows from the pipe were not imported"

# A data file that is a link stays a link: the file it leads to is
# replaced, owner-only, and the backup lies beside the link.
mkdir -p elsewhere
cp good.MPE elsewhere/real.MPE
ln -s elsewhere/real.MPE SET4.MPE
expect_exit 0 "$program" import SET4 employees people.csv --replace
[ -L SET4.MPE ] || fail "the linked data file was replaced by a local file"
[ "$(stat -c %s elsewhere/real.MPE)" = 714 ] || fail "the file behind the link was not replaced"
[ "$(stat -c %a elsewhere/real.MPE)" = 600 ] || fail "the file behind the link is not owner-only"
cmp -s SET4.MPE.bak good.MPE || fail "the backup of the linked data file is not the file as it was"

# Output lost on a full standard output is a failure, not a success.
"$program" export SET employees >/dev/full 2>err.txt
[ $? = 2 ] || fail "export to a full standard output did not fail"
grep -q 'standard output: cannot be written' err.txt || fail "a full standard output is not said: $(cat err.txt)"

# Another operator holds the file set: import refuses, the file unchanged.
flock SET.LCK sleep 5 &
holder=$!
sleep 0.3
expect_exit 2 "$program" import SET employees people.csv
grep -q 'in use by another operator' err.txt || fail "a held lock is not reported: $(cat err.txt)"
cmp -s SET.MPE good.MPE || fail "an import under another's lock changed SET.MPE"
kill "$holder" 2>/dev/null
wait "$holder" 2>/dev/null

[ "$failures" = 0 ] && echo "csv commands: all passed"
exit "$failures"
