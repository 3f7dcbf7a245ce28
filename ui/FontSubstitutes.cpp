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
    // BIZ UDPGothic has a real bold face and the design faces' line, exactly its character
    // height, so a caption drawn from the top of a label of its design size shows in full. A
    // synthetic bold stays as thin as at the design density however far the window is scaled.
    {QStringLiteral("ＭＳ Ｐゴシック"),
     {QStringLiteral("BIZ UDPGothic"), QStringLiteral("IPAPGothic"),
      QStringLiteral("Noto Sans CJK JP")}},
    {QStringLiteral("ＤＦPOP体"),
     {QStringLiteral("BIZ UDPGothic"), QStringLiteral("M PLUS 1"),
      QStringLiteral("Noto Sans CJK JP")}},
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
