; SPDX-License-Identifier: GPL-3.0-or-later
; The Ombrel Configurator's installer for 64-bit Windows, built by
; scripts/windows_package.sh with makensis. It installs the portable tool's
; files into Program Files\Ombrel, adds Start-menu entries for the tool and
; its usage history, and registers an uninstaller in the system's program
; list. /S installs (and uninstalls) without a question, for deployment tools.
; Defined on makensis' command line: VERSION, ICON, FILES and REMOVALS (the
; generated lists of what goes in and comes out), OUTFILE and COMPRESSOR.
; A 64-bit installer: it runs where a 64-bit tool can, wine64 included.
Target amd64-unicode
SetCompressor ${COMPRESSOR}
!include "x64.nsh"
!include "LogicLib.nsh"

!define PRODUCT "Ombrel Configurator"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Ombrel"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$PROGRAMFILES64\Ombrel"
RequestExecutionLevel admin
ShowInstDetails show
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey "ProductName" "${PRODUCT}"
VIAddVersionKey "ProductVersion" "${VERSION}"
VIAddVersionKey "FileVersion" "${VERSION}"
VIAddVersionKey "FileDescription" "${PRODUCT} installer"
VIAddVersionKey "LegalCopyright" "Copyright (C) the Ombrel Configurator developers, GPL-3.0-or-later"
Icon "${ICON}"
UninstallIcon "${ICON}"

Page directory
Page instfiles
UninstPage uninstConfirm
UninstPage instfiles

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_ICONSTOP "The ${PRODUCT} needs a 64-bit Windows." /SD IDOK
    Abort
  ${EndIf}
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Function un.onInit
  SetRegView 64
  SetShellVarContext all
FunctionEnd

Section "Install"
  !include "${FILES}"
  WriteUninstaller "$INSTDIR\uninstall.exe"

  CreateDirectory "$SMPROGRAMS\Ombrel"
  CreateShortcut "$SMPROGRAMS\Ombrel\Ombrel Configurator.lnk" "$INSTDIR\ombrel.exe" "" "$INSTDIR\ombrel.exe" 0
  CreateShortcut "$SMPROGRAMS\Ombrel\Ombrel usage history.lnk" "$INSTDIR\ombrel.exe" "--history" "$INSTDIR\ombrel.exe" 0

  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "Publisher" "the Ombrel Configurator developers"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\ombrel.exe"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr HKLM "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
  WriteRegStr HKLM "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD HKLM "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

; Only what the installer put there: a folder chosen by hand may hold other
; files, and the user's archive lies in the application data, never here.
Section "Uninstall"
  !include "${REMOVALS}"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
  Delete "$SMPROGRAMS\Ombrel\Ombrel Configurator.lnk"
  Delete "$SMPROGRAMS\Ombrel\Ombrel usage history.lnk"
  RMDir "$SMPROGRAMS\Ombrel"
  DeleteRegKey HKLM "${UNINSTALL_KEY}"
SectionEnd
