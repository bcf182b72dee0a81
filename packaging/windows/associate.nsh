; Included in the installer's section: the six kinds of save open with
; corvane.exe. Windows matches extensions without regard to letter case, so
; ".ros" covers "名单 一.ROS" too. SHCTX is the machine's classes when
; installed for all users, the user's otherwise.
WriteRegStr SHCTX "Software\Classes\Corvane.Save" "" "NBA 2K12 save"
WriteRegStr SHCTX "Software\Classes\Corvane.Save\DefaultIcon" "" "$INSTDIR\bin\corvane.exe,0"
WriteRegStr SHCTX "Software\Classes\Corvane.Save\shell\open\command" "" '"$INSTDIR\bin\corvane.exe" "%1"'
; A program the extension opened with before is kept aside, for the
; uninstaller to give the extension back to.
!macro CorvaneAssociate EXTENSION
  ReadRegStr $0 SHCTX "Software\Classes\.${EXTENSION}" ""
  StrCmp $0 "" +3
  StrCmp $0 "Corvane.Save" +2
  WriteRegStr SHCTX "Software\Classes\.${EXTENSION}" "Corvane.Previous" $0
  WriteRegStr SHCTX "Software\Classes\.${EXTENSION}" "" "Corvane.Save"
  WriteRegStr SHCTX "Software\Classes\.${EXTENSION}\OpenWithProgids" "Corvane.Save" ""
!macroend
!insertmacro CorvaneAssociate ros
!insertmacro CorvaneAssociate fxg
!insertmacro CorvaneAssociate cmg
!insertmacro CorvaneAssociate smg
!insertmacro CorvaneAssociate rfg
!insertmacro CorvaneAssociate pmg
; Explorer shows the new icons without a restart.
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
