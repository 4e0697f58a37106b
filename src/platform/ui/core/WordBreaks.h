#pragma once

#include <QFont>
#include <QList>
#include <QString>

namespace ui {

// Where a wrapped line may end and where it may not. Latin words are parted by
// spaces and hyphens, as the line-breaking rules of the scripts have it; Chinese
// runs on without spaces, so a line may end between any two characters except
// inside a word. The words the kit knows are place names, which data texts
// carry most (an address, a district, a country): every name of the gazetteer
// (the region database's places and the countries) in either script, each part
// of a bracketed name ("嘉模堂區（氹仔）": "嘉模堂區" and "氹仔") on its own, and
// the other names it knows a place by. A body standing in for a place
// ("海南热带雨林国家公园管理局黎母山分局") is named by the places it belongs
// to and the words for its kinds, run together: it parts before and after each
// place's name it holds, less the kind that name ends with (海南 of 海南省,
// 黎母山 of 黎母山镇).

// Whether a line ending before `at` (0 < at < text.size()) breaks `text` inside
// a word: between two letters or digits of a Latin word, or inside a place
// name of Chinese characters.
bool breaksInsideWord(const QString& text, qsizetype at);

// Whether a line may end before `at` inside an e-mail or web address, which
// runs on without blanks: after its "@", a "." or a "/" and before a letter or
// digit ("lanxun.express@" / "mail.example.com"), as typography breaks one.
bool endsLineInAddress(const QString& text, qsizetype at);

// One line of a wrapped paragraph: where it starts in the paragraph and how
// many characters it takes, the blanks it was broken after included.
struct LineSpan
{
    qsizetype start = 0;
    qsizetype length = 0;
};

// The lines of one paragraph (no line feed) wrapped within `width` in `font`,
// as every wrapped text of the kit is: at spaces, hyphens, brackets, within
// an address (endsLineInAddress) and between Chinese characters, never inside a word while a line holds the
// word; a word wider than the line alone is broken where it must be.
// `anywhere`: at any character.
QList<LineSpan> wrapParagraph(const QString& paragraph, const QFont& font, qreal width, bool anywhere = false);

// The characters a long paragraph is laid out at a time, whatever its length
// (a paragraph of up to twice as many is laid out whole).
constexpr qsizetype kWrapWindow = 1024;

namespace detail {
// wrapParagraph, laying a paragraph of over twice `window` characters out
// `window` characters at a time: the same lines, for any window.
QList<LineSpan> wrapParagraph(const QString& paragraph, const QFont& font, qreal width, bool anywhere,
                              qsizetype window);
} // namespace detail

// The advance in `font` of the widest run of `text` in which no line may end
// (a Latin word, a number, a place name of Chinese characters): the least
// width in which `text` wraps without a word broken.
qreal widestWordAdvance(const QString& text, const QFont& font);

// Whether `text` wraps within `width` in `font` on at most `lines` lines
// (0: any number) without a word broken.
bool wrapsWhole(const QString& text, const QFont& font, qreal width, int lines = 0);

} // namespace ui
