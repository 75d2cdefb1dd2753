// The text export's Markdown-to-plain-text step on long lines of unclosed inline
// marks (which must stay linear: twice the line, about twice the time) and on an
// ordinary summary, each size timed over interleaved rounds.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <vector>

#include "BenchFigures.h"
#include "Storage/TextExporter.h"

namespace {

// Appends whole pieces until the text holds at least size characters, so it can run over by up to
// one character less than a piece: "word " with size 12 gives 15. An empty piece would loop
// forever.
QString repeated(const QString &piece, qsizetype size)
{
    QString text;
    text.reserve(size + piece.size());
    while (text.size() < size)
        text += piece;
    return text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList pieces{QStringLiteral("_a "), QStringLiteral("*a "), QStringLiteral("**a "),
                             QStringLiteral("__a "), QStringLiteral("`a "), QStringLiteral("[a "),
                             QStringLiteral("[a](b "), QStringLiteral("word ")};
    // Each size doubles the one before, so linear work grows about 8 times from first to last,
    // where quadratic work would grow about 64 times.
    const std::vector<qsizetype> sizes{12000, 24000, 48000, 96000};
    const int rounds = 7;
    std::printf("markdownToPlainText, one line, %d interleaved rounds; %s\n", rounds,
                qPrintable(BenchFigures::load()));

    // times[piece][size] over the rounds
    std::vector<std::vector<std::vector<double>>> times(pieces.size(), std::vector<std::vector<double>>(sizes.size()));
    // Summing the result lengths and printing the total at the end keeps the conversions' results
    // in use.
    qsizetype sink = 0;
    // Rounds are the outer loop, so a passing change in machine load is spread over the pieces and
    // sizes instead of skewing one of them.
    for (int round = 0; round < rounds; ++round) {
        for (qsizetype p = 0; p < pieces.size(); ++p) {
            for (size_t s = 0; s < sizes.size(); ++s) {
                // Built before the timer starts, so only the conversion is timed.
                const QString line = repeated(pieces.at(p), sizes[s]);
                QElapsedTimer timer;
                timer.start();
                sink += TextExporter::markdownToPlainText(line).size();
                times[size_t(p)][s].push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
    }
    for (qsizetype p = 0; p < pieces.size(); ++p) {
        for (size_t s = 0; s < sizes.size(); ++s) {
            std::printf("  \"%s\" x %6lld chars: %s ms\n", qPrintable(pieces.at(p)), (long long)sizes[s],
                        qPrintable(BenchFigures::describe(BenchFigures::spread(times[size_t(p)][s]), 2)));
        }
    }
    std::printf("%s (%lld)\n", qPrintable(BenchFigures::load()), (long long)sink);
    return 0;
}
