<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- SPDX-License-Identifier: GPL-3.0-or-later -->
<!-- English needs only its plural forms: every other text is its own source. -->
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ChartTexts</name>
    <message numerus="yes">
        <source>%1: %n starts, from %2 to %3</source>
        <translation>
            <numerusform>%1: %n start, from %2 to %3</numerusform>
            <numerusform>%1: %n starts, from %2 to %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HistoryTexts</name>
    <message numerus="yes">
        <source>%1 % (%n days)</source>
        <translation>
            <numerusform>%1 % (%n day)</numerusform>
            <numerusform>%1 % (%n days)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 to %2 (%n days)</source>
        <translation>
            <numerusform>%1 to %2 (%n day)</numerusform>
            <numerusform>%1 to %2 (%n days)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Last %n days</source>
        <translation>
            <numerusform>Last %n day</numerusform>
            <numerusform>Last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>at least %1 on %2 % of any %n days</source>
        <translation>
            <numerusform>at least %1 on %2 % of any %n day</numerusform>
            <numerusform>at least %1 on %2 % of any %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>best window %1 to %2: %n days at the minutes</source>
        <translation>
            <numerusform>best window %1 to %2: %n day at the minutes</numerusform>
            <numerusform>best window %1 to %2: %n days at the minutes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n invalid records left out of the charts and statistics.</source>
        <translation>
            <numerusform>%n invalid record left out of the charts and statistics.</numerusform>
            <numerusform>%n invalid records left out of the charts and statistics.</numerusform>
        </translation>
    </message>
</context>
</TS>
