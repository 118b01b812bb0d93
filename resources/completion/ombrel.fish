# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for ombrel, the Ombrel Configurator.

complete -c ombrel -f
complete -c ombrel -l simulate -F -d 'virtual Ombrels, or a scenario file (--simulate=FILE)'
complete -c ombrel -l hid-trace -r -F -d 'write every device library call to FILE'
complete -c ombrel -l control -r -F -d 'serve the control channel on the UNIX socket PATH'
complete -c ombrel -l open -x -a '(__fish_append , test parameters patient)' -d 'open service dialogs'
complete -c ombrel -l connect -d 'connect to entry N of the device list'
complete -c ombrel -l exit-when-ready -d 'print ready and end once the main dialog shows'
complete -c ombrel -l history -d 'open the history window on the archive'
complete -c ombrel -l archive -r -F -d 'the archive file'
complete -c ombrel -l export-history -r -F -d 'write the archive to OUT and end'
complete -c ombrel -l device -x -d 'the device of --export-history'
complete -c ombrel -l from -x -d 'first day of --export-history'
complete -c ombrel -l to -x -d 'last day of --export-history'
complete -c ombrel -l day-split -x -d 'time the days of the history start (HH:MM)'
complete -c ombrel -l print-udev-rule -d 'print the udev rule and end'
complete -c ombrel -s h -l help -d 'print the help'
complete -c ombrel -l help-all -d 'print the help with the Qt options'
complete -c ombrel -s v -l version -d 'print the version'
