#!/usr/bin/env bash
# The Windows program imports only DLLs that Windows itself ships: no Qt,
# compiler runtime or other DLL that would have to travel with it.
#   imports_test.sh EXE
set -euo pipefail
exe=$1
# What Windows 10 has in System32 and what the exe may ask of it: DLLs by
# their name without .dll; the print spooler's is winspool.drv, as Windows names it.
allowed="advapi32 authz comctl32 comdlg32 crypt32 d3d11 d3d9 dwmapi dwrite dxgi gdi32 imm32
  kernel32 mpr msvcrt netapi32 ole32 oleaut32 setupapi shcore shell32 shlwapi user32 userenv
  uxtheme version winmm ws2_32 wtsapi32 bcrypt ntdll usp10 winspool.drv iphlpapi"
dlls=$(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p' | tr 'A-Z' 'a-z')
[ -n "$dlls" ] || { echo "FAIL: objdump found no imports in $exe" >&2; exit 1; }
bad=()
for dll in $dlls; do
  name=${dll%.dll}
  case " $(echo $allowed) " in
    *" $name "*) ;;
    *) case "$name" in api-ms-win-*) ;; *) bad+=("$dll") ;; esac ;;
  esac
done
[ ${#bad[@]} -eq 0 ] || { echo "FAIL: $exe imports ${bad[*]}" >&2; exit 1; }
echo "imports: only Windows' own DLLs ($(echo $dlls | tr ' ' ','))"
