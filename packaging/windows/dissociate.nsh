; Included in the uninstaller's section: takes back what associate.nsh
; wrote, and no more. An extension still opening with Corvane goes back to
; the program it opened with before, if any; one that another program has
; taken over since keeps that program.
!macro CorvaneDissociate EXTENSION
  DeleteRegValue SHCTX "Software\Classes\.${EXTENSION}\OpenWithProgids" "Corvane.Save"
  DeleteRegKey /ifempty SHCTX "Software\Classes\.${EXTENSION}\OpenWithProgids"
  ReadRegStr $0 SHCTX "Software\Classes\.${EXTENSION}" ""
  ReadRegStr $1 SHCTX "Software\Classes\.${EXTENSION}" "Corvane.Previous"
  DeleteRegValue SHCTX "Software\Classes\.${EXTENSION}" "Corvane.Previous"
  StrCmp $0 "Corvane.Save" 0 +5
  StrCmp $1 "" 0 +3
  DeleteRegValue SHCTX "Software\Classes\.${EXTENSION}" ""
  Goto +2
  WriteRegStr SHCTX "Software\Classes\.${EXTENSION}" "" $1
  DeleteRegKey /ifempty SHCTX "Software\Classes\.${EXTENSION}"
!macroend
!insertmacro CorvaneDissociate ros
!insertmacro CorvaneDissociate fxg
!insertmacro CorvaneDissociate cmg
!insertmacro CorvaneDissociate smg
!insertmacro CorvaneDissociate rfg
!insertmacro CorvaneDissociate pmg
DeleteRegKey SHCTX "Software\Classes\Corvane.Save"
System::Call 'shell32::SHChangeNotify(i 0x08000000, i 0, p 0, p 0)'
; The vendor's key that CPack leaves empty once the installation's own key is
; gone (it reads that key before this runs).
DeleteRegKey SHCTX "Software\Corvane\${CORVANE_INSTALL_KEY}"
DeleteRegKey /ifempty SHCTX "Software\Corvane"
