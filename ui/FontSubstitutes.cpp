#include "FontSubstitutes.h"

#include <QFont>
#include <QStringList>

namespace ui {

void registerFontSubstitutes() {
    // IPA P Gothic matches the proportional gothic's metrics best.
    QFont::insertSubstitutions(QStringLiteral("ＭＳ Ｐゴシック"),
                               {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("M PLUS 1")});
    // IPA has no bold face; M PLUS 1 has a real one, round enough for the pop face.
    QFont::insertSubstitutions(QStringLiteral("ＤＦPOP体"),
                               {QStringLiteral("M PLUS 1"), QStringLiteral("Noto Sans CJK JP"),
                                QStringLiteral("IPAPGothic")});
}

} // namespace ui
