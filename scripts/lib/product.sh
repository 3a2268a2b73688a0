# A product folder for trying the installer by hand: stand-ins of the
# product's program and manuals (the real ones are not ours), the SQLite shell
# and small SQL scripts of ours that make a table, so that Confirm runs a whole
# installation. Source it and call: korvelo_stage_product FOLDER SQLITE3_EXE
korvelo_stage_product() {
  local folder=$1 sqlite=$2 suffix
  mkdir -p "$folder"
  head -c 1048576 /dev/urandom > "$folder/rv.exe"
  printf '%%PDF-1.4\n%% stand-in of the manual %s\n' AK > "$folder/upatstvoAK.pdf"
  printf '%%PDF-1.4\n%% stand-in of the manual %s\n' Up > "$folder/upatstvoUp.pdf"
  printf 'start upatstvoAK.pdf\r\n' > "$folder/upatstvoAK.bat"
  printf 'start upatstvoUp.pdf\r\n' > "$folder/upatstvoUp.bat"
  cp "$sqlite" "$folder/sqlite3.exe"
  printf 'CREATE TABLE IF NOT EXISTS dokumenti (broj INTEGER PRIMARY KEY, naslov TEXT);\n' > "$folder/dbskripta.sql"
  printf 'DELETE FROM dokumenti;\n' > "$folder/ocistitabele.sql"
  for suffix in MK MKA KS SRC SRL BAL BAC CGL CGC HR; do
    printf "CREATE TABLE IF NOT EXISTS grupi (skripta TEXT);\nINSERT INTO grupi VALUES ('%s');\n" "$suffix" \
      > "$folder/grupi_$suffix.sql"
  done
}
