#!/usr/bin/env bash
# Gives the Wine prefix in WINEPREFIX the Chinese fonts a Windows system has:
# Wine ships none, so the families Windows programs ask for Chinese text
# (Microsoft YaHei, SimSun, SimHei) and the dialog font are replaced with
# Debian's Noto Sans CJK SC (fonts-noto-cjk), which Wine reads through
# fontconfig.
#
#   WINEPREFIX=... scripts/wine-cjk-font.sh WINE
set -euo pipefail
wine=$1
font="Noto Sans CJK SC"
if ! fc-list ":family=$font" family | grep -q .; then
  echo "wine-cjk-font: the font \"$font\" is missing (apt-get install fonts-noto-cjk)" >&2
  exit 1
fi
# A prefix that is still being made can refuse the first writes to its
# registry: each is tried a few times before the script gives up, saying so.
reg_add() {
  local attempt
  for attempt in 1 2 3 4 5; do
    "$wine" reg add "$@" /f >/dev/null 2>&1 && return 0
    sleep 2
  done
  echo "wine-cjk-font: wine reg add $* failed five times" >&2
  return 1
}
for family in "Microsoft YaHei" "Microsoft YaHei UI" "SimSun" "NSimSun" "SimHei" "MS Shell Dlg" "MS Shell Dlg 2"; do
  reg_add 'HKCU\Software\Wine\Fonts\Replacements' /v "$family" /d "$font"
done
# Latin fonts link to it for the characters they lack, as Windows links
# Segoe UI and Tahoma to Microsoft YaHei.
for family in "Segoe UI" "Tahoma" "Arial"; do
  reg_add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' /v "$family" \
    /t REG_MULTI_SZ /d "NotoSansCJK-Regular.ttc,$font"
done
echo "wine-cjk-font: Chinese text is drawn with $font"
