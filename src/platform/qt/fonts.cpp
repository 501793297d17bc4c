#include "platform/qt/fonts.h"

#include <fontconfig/fontconfig.h>

#include <QFile>
#include <QFontDatabase>
#include <iterator>
#include <utility>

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

QString missingFace(const FaceFile& face) {
    const QString path = QString::fromUtf8(face.path);
    if (!QFile::exists(path)) return QStringLiteral("The font file %1 is missing.").arg(path);
    return {};
}

// Makes a face ready on its first use (the report face, for one, is needed only once a page is
// drawn, so the first window does not wait for it): the system's copy when fontconfig knows the
// family, else the file loaded into the application's fonts.
bool loadFace(const FaceFile& face, QString* problem) {
    static bool loaded[std::size(kFaces)] = {};
    const std::size_t i = static_cast<std::size_t>(&face - kFaces);
    if (loaded[i]) return true;
    const QString path = QString::fromUtf8(face.path);
    // Qt reads fontconfig's list anyway; parsing the file a second time would only cost the start.
    if (QFontDatabase::families().contains(QString::fromUtf8(face.family))) {
        loaded[i] = true;
        return true;
    }
    const int id = QFontDatabase::addApplicationFont(path);
    if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(QString::fromUtf8(face.family))) {
        if (problem)
            *problem = QStringLiteral("The font file %1 does not hold the face %2.").arg(path, face.family);
        return false;
    }
    loaded[i] = true;
    return true;
}

// The system's font configuration as fontconfig's own start reads it (its file, the files that one
// includes, the fonts of their folders), without the second pass fontconfig's start then makes over
// its folder of optional configuration files only to describe them: a third of its time. Null when
// anything is amiss; fontconfig then starts on its own, as it always did.
FcConfig* loadSystemConfiguration() {
    FcConfig* config = FcConfigCreate();
    if (!config) return nullptr;
    bool ok = FcConfigParseAndLoad(config, nullptr, FcTrue);
    // A configuration without a cache folder gets the default ones from fontconfig's start.
    if (ok) {
        FcStrList* caches = FcConfigGetCacheDirs(config);
        ok = caches && FcStrListNext(caches);
        if (caches) FcStrListDone(caches);
    }
    if (!ok || !FcConfigBuildFonts(config)) {
        FcConfigDestroy(config);
        return nullptr;
    }
    return config;
}

}  // namespace

void loadFontConfiguration() {
    static bool done = false;
    if (std::exchange(done, true)) return;
    if (FcConfig* config = loadSystemConfiguration()) {
        FcConfigSetCurrent(config);
        FcConfigDestroy(config);  // the current configuration holds a reference of its own
    }
}

bool registerFonts(QString* error) {
    for (const FaceFile& face : kFaces) {
        QString problem = missingFace(face);
        // The screen face is needed at once; the others are loaded on their first use.
        if (problem.isEmpty() && &face == &kFaces[1]) loadFace(face, &problem);
        if (!problem.isEmpty()) {
            if (error) *error = problem + QStringLiteral(" Install the Debian package %1.").arg(face.package);
            return false;
        }
    }
    return true;
}

QString mapFamily(std::string_view faceName) {
    for (const FaceFile& face : kFaces) {
        if (faceName != face.faceName) continue;
        loadFace(face, nullptr);
        return QString::fromUtf8(face.family);
    }
    return QString::fromUtf8(faceName.data(), static_cast<qsizetype>(faceName.size()));
}

QFont mapFont(std::string_view faceName, double pointSize, bool bold) {
    QFont font(mapFamily(faceName));
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace platform::qt
