#include "FontSubstitutes.h"

#include <QFontDatabase>
#include <QStringList>

#include <utility>

namespace ui {
namespace {

struct StandIns {
    QString named;
    QStringList installedInstead;
};

const StandIns standIns[] = {
    // IPA P Gothic matches the proportional gothic's metrics best.
    {QStringLiteral("ＭＳ Ｐゴシック"),
     {QStringLiteral("IPAPGothic"), QStringLiteral("Noto Sans CJK JP"),
      QStringLiteral("M PLUS 1")}},
    // IPA has no bold face; M PLUS 1 has a real one, round enough for the pop face.
    {QStringLiteral("ＤＦPOP体"),
     {QStringLiteral("M PLUS 1"), QStringLiteral("Noto Sans CJK JP"),
      QStringLiteral("IPAPGothic")}},
};

} // namespace

QFont withInstalledFace(QFont font) {
    if (QFontDatabase::hasFamily(font.family())) {
        return font;
    }
    for (const StandIns& face : standIns) {
        if (face.named != font.family()) {
            continue;
        }
        for (const QString& standIn : face.installedInstead) {
            if (QFontDatabase::hasFamily(standIn)) {
                font.setFamily(standIn);
                return font;
            }
        }
    }
    return font;
}

} // namespace ui
