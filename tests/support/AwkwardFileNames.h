#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// File names as users, browsers and file managers make them: with brackets and
// quotes of their own, line breaks, endings the program does not know or none,
// in fifteen scripts. Each comes with the words of it that nothing the program
// writes may hold; none of them is a word of the messages around it.
namespace AwkwardFileNames {

struct Name
{
    const char *row;
    QString name;
    QStringList words;
    bool ending = true; // the name ends in a dot and letters: its shape shows it is a file's
};

inline QList<Name> names()
{
    return {
        {"a browser's copy", QStringLiteral("Kestrel layoffs (1).m4a"), {QStringLiteral("Kestrel"), QStringLiteral("layoffs")}},
        {"brackets in the middle", QStringLiteral("Quokka [draft] (2) Osprey.wav"),
         {QStringLiteral("Quokka"), QStringLiteral("Osprey")}},
        {"apostrophes", QStringLiteral("O'Brien's Numbat notes.mp3"), {QStringLiteral("Brien"), QStringLiteral("Numbat")}},
        {"quoted words", QStringLiteral("'Q3' Zephyr \"Pangolin\".flac"), {QStringLiteral("Zephyr"), QStringLiteral("Pangolin")}},
        {"a line break", QStringLiteral("Boardroom\nHeron minutes.ogg"), {QStringLiteral("Boardroom"), QStringLiteral("Heron")}},
        {"an ending the import takes through All files", QStringLiteral("Ibex interview.mka"), {QStringLiteral("Ibex")}},
        {"subtitles", QStringLiteral("Tapir hearing.srt"), {QStringLiteral("Tapir")}},
        {"a spreadsheet", QStringLiteral("Marmoset salaries.xlsx"), {QStringLiteral("Marmoset"), QStringLiteral("salaries")}},
        {"no ending", QStringLiteral("Wombat severance"), {QStringLiteral("Wombat"), QStringLiteral("severance")}, false},
        {"Cyrillic", QStringLiteral("Совещание отдела.m4a"), {QStringLiteral("Совещание"), QStringLiteral("отдела")}},
        {"Greek", QStringLiteral("Σύσκεψη ομάδας.wav"), {QStringLiteral("Σύσκεψη"), QStringLiteral("ομάδας")}},
        {"Arabic", QStringLiteral("اجتماع الفريق.mp3"), {QStringLiteral("اجتماع"), QStringLiteral("الفريق")}},
        {"Hebrew", QStringLiteral("ישיבת צוות.flac"), {QStringLiteral("ישיבת"), QStringLiteral("צוות")}},
        {"Devanagari", QStringLiteral("बैठक टिप्पणी.m4a"), {QStringLiteral("बैठक"), QStringLiteral("टिप्पणी")}},
        {"Han", QStringLiteral("会议记录 预算.wav"), {QStringLiteral("会议记录"), QStringLiteral("预算")}},
        {"kana", QStringLiteral("かいぎ ロク.mp3"), {QStringLiteral("かいぎ"), QStringLiteral("ロク")}},
        {"Hangul", QStringLiteral("회의 녹음.m4a"), {QStringLiteral("회의"), QStringLiteral("녹음")}},
        {"Thai", QStringLiteral("การประชุม ทีมงาน.wav"), {QStringLiteral("การประชุม"), QStringLiteral("ทีมงาน")}},
        {"Georgian", QStringLiteral("შეხვედრა ბიუჯეტი.mp3"), {QStringLiteral("შეხვედრა"), QStringLiteral("ბიუჯეტი")}},
        {"Armenian", QStringLiteral("Հանդիպում բյուջե.flac"), {QStringLiteral("Հանդիպում"), QStringLiteral("բյուջե")}},
        {"Ethiopic", QStringLiteral("ስብሰባ በጀት.ogg"), {QStringLiteral("ስብሰባ"), QStringLiteral("በጀት")}},
        {"Bengali", QStringLiteral("সভা বাজেট.m4a"), {QStringLiteral("সভা"), QStringLiteral("বাজেট")}},
        {"Tamil", QStringLiteral("கூட்டம் பட்ஜெட்.wav"), {QStringLiteral("கூட்டம்"), QStringLiteral("பட்ஜெட்")}},
        {"Latin with marks", QStringLiteral("Élodie Ørsted (final).m4a"), {QStringLiteral("Élodie"), QStringLiteral("Ørsted")}},
    };
}

} // namespace AwkwardFileNames
