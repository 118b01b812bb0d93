# SPDX-License-Identifier: GPL-3.0-or-later
# fish completion for ombrelctl.

# File names after PREFIX ("--archive=" or nothing) for the current token.
function __ombrelctl_files
    set -l prefix $argv[1]
    set -l current (string replace -- $prefix '' (commandline -ct))
    for file in (__fish_complete_path $current)
        echo $prefix$file
    end
end

# Attached devices' entries, only when ombrelctl answers at once: a slow or
# missing device must never hold the prompt.
function __ombrelctl_devices
    command -q ombrelctl; or return 0
    timeout 1 ombrelctl $argv list </dev/null 2>/dev/null | string match -r -g '^\s*([0-9]+)\s'
end

function __ombrelctl_candidates
    set -l typed (commandline -opc)
    set -e typed[1]
    set -l current (commandline -ct)
    set -l common --device= --all --simulate --simulate= --hid-trace= --json --quiet -V --version --help
    set -l set_items clock alarm language sleep-induction melody light-therapy led intensity

    # The command words so far, options left out; the simulation options are
    # kept for asking for the device list.
    set -l words
    set -l sources
    for word in $typed
        switch $word
            case --simulate '--simulate=*'
                set -a sources $word
            case '-*'
            case '*'
                set -a words $word
        end
    end

    # The set item the cursor is in: items follow each other, each with its value.
    set -l item
    set -l expect_value 0
    if test "$words[1]" = set
        for word in $words[2..-1]
            if test $expect_value = 1
                set expect_value 0
            else
                set item $word
                test $item != intensity; and set expect_value 1
            end
        end
    end

    switch $current
        case '--list=*'
            printf '%s\n' --list=sleep --list=light --list=both
            return
        case '--format=*'
            printf '%s\n' --format=table --format=csv --format=json
            return
        case '--dawn=*'
            printf '%s\n' --dawn=on --dawn=off
            return
        case '--simulate=*' '--hid-trace=*' '--from=*' '--archive=*'
            __ombrelctl_files (string replace -r '=.*' '=' -- $current)
            return
        case '--device=*'
            printf '%s\n' --device=(__ombrelctl_devices $sources)
            return
        case '-*'
            set -l options $common
            switch "$words[1] $words[2]"
                case 'measurements download'
                    set -a options --list= --format= --no-archive --archive=
                case 'measurements erase'
                    set -a options --yes --force --no-archive --archive=
                case 'history list'
                    set -a options --archive=
                case 'history export'
                    set -a options --device= --day-split= --archive=
                case 'history report'
                    set -a options --device= --archive=
                case 'history lend'
                    set -a options --device= --patient= --clinic-id= --from= --archive=
                case 'history sync'
                    set -a options --from= --archive=
                case 'usage reset' 'battery reset'
                    set -a options --yes
            end
            switch "$words[1]"
                case show get
                    set -a options --raw
                case set
                    set -a options --raw
                    switch "$item"
                        case alarm
                            set -a options --on --off --dawn=
                        case led
                            set -a options --red= --green= --blue=
                        case intensity
                            set -a options --min= --max=
                    end
                case apply
                    set -a options --dry-run
                case selftest
                    set -a options --step-timeout=
            end
            printf '%s\n' $options
            return
    end

    set -l count (count $words)
    switch "$words[1]"
        case ''
            printf '%s\n' list show get set apply measurements usage battery selftest history
        case set
            if test -n "$item" -a "$item" != intensity -a $count -gt 1; and test "$words[-1]" = "$item"
                switch $item
                    case clock
                        echo now
                    case language
                        printf '%s\n' fr de en it sr hu
                    case sleep-induction
                        printf '%s\n' 10 20 30 40 50
                    case melody
                        printf '%s\n' 0 1 2 3 4 5 6
                    case light-therapy
                        printf '%s\n' on off
                    case led
                        printf '%s\n' off dawn rgb
                end
            else
                printf '%s\n' $set_items
            end
        case get
            test $count = 1; and printf '%s\n' $set_items usage battery records
        case apply
            test $count = 1; and __ombrelctl_files ''
        case measurements
            if test $count = 1
                printf '%s\n' download erase
            else if test $count = 2 -a "$words[2]" = erase
                printf '%s\n' sleep light
            end
        case usage battery
            test $count = 1; and echo reset
        case history
            if test $count = 1
                printf '%s\n' list export report lend sync
            else if test $count = 2; and contains -- "$words[2]" export report
                __ombrelctl_files ''
            end
    end
end

complete -c ombrelctl -f -a '(__ombrelctl_candidates)'
