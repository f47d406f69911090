; The Windows installer of haineria, made by scripts/windows/package.sh with
; NSIS's makensis: the portable folder under Program Files, a Start-menu entry
; that starts the program in %LOCALAPPDATA%\haineria (where it may write its
; settings and error log), and an uninstaller that leaves that folder.
;   makensis -DVERSION=... -DFOLDER=<portable folder> -DOUTFILE=<installer> haineria.nsi
; A 64-bit installer for the 64-bit program (Wine without 32-bit support runs it too).
Target amd64-unicode
SetCompressor /SOLID lzma
Name "haineria ${VERSION}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\haineria"
RequestExecutionLevel admin

!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\haineria"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Section
  SetOutPath "$INSTDIR"
  File /r "${FOLDER}/*"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "haineria"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\haineria.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  ; The shortcut starts the program in the folder that is current when it is made.
  CreateDirectory "$LOCALAPPDATA\haineria"
  SetOutPath "$LOCALAPPDATA\haineria"
  CreateShortCut "$SMPROGRAMS\haineria.lnk" "$INSTDIR\haineria.exe"
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\haineria.lnk"
  RMDir /r "$INSTDIR"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
