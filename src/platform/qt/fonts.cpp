#include "platform/qt/fonts.h"

#include <QFile>
#include <QFontDatabase>

namespace platform::qt {

namespace {

struct FaceFile {
    const char* faceName;
    const char* family;
    const char* path;
    const char* package;
};

const FaceFile kFaces[] = {
    {"ＭＳ 明朝", "IPAMincho", "/usr/share/fonts/opentype/ipafont-mincho/ipam.ttf", "fonts-ipafont-mincho"},
    {"ＭＳ ゴシック", "IPAGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf",
     "fonts-ipafont-gothic"},
    {"ＭＳ Ｐゴシック", "IPAPGothic", "/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf",
     "fonts-ipafont-gothic"},
};

}  // namespace

bool registerFonts(QString* error) {
    for (const FaceFile& face : kFaces) {
        const QString path = QString::fromUtf8(face.path);
        QString problem;
        if (!QFile::exists(path)) {
            problem = QStringLiteral("The font file %1 is missing.").arg(path);
        } else {
            const int id = QFontDatabase::addApplicationFont(path);
            if (id < 0 ||
                !QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(face.family)))
                problem =
                    QStringLiteral("The font file %1 does not hold the face %2.").arg(path, face.family);
        }
        if (!problem.isEmpty()) {
            if (error)
                *error = problem + QStringLiteral(" Install the Debian package %1.").arg(face.package);
            return false;
        }
    }
    return true;
}

QString mapFamily(const std::string& faceName) {
    for (const FaceFile& face : kFaces)
        if (faceName == face.faceName) return QString::fromUtf8(face.family);
    return QString::fromStdString(faceName);
}

QFont mapFont(const std::string& faceName, double pointSize, bool bold) {
    QFont font(mapFamily(faceName));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace platform::qt
