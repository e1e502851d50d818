// contentbuild — builds the packaged-files folder from the content folder:
// the bundles, "ABFiles.txt", the manifest bundle, the keyword table
// "buildpackege" and "ProjectSetting.json", and the new loader's package
// (Android/ResPackage: manifest, version, bundles under their MD5), which
// --patch-out also writes as a server folder. CMake runs it on every build.
//
//   contentbuild --content content --out build/packaged [--generated DIR]... [--form plain|enciphered|xor] [--release-list] [--package-version N] [--patch-out DIR]
#include "tools/contentbuild/ContentBuild.h"

#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    ContentBuild::Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--content" && hasValue) options.content = argv[++i];
        else if (arg == "--out" && hasValue) options.out = argv[++i];
        else if (arg == "--generated" && hasValue) options.generated.emplace_back(argv[++i]);
        else if (arg == "--release-list") options.releaseList = true;
        else if (arg == "--package-version" && hasValue) options.packageVersion = argv[++i];
        else if (arg == "--patch-out" && hasValue) options.patchOut = argv[++i];
        else if (arg == "--form" && hasValue) {
            const std::string form = argv[++i];
            if (form == "plain") options.form = ContentBuild::BundleForm::Plain;
            else if (form == "enciphered") options.form = ContentBuild::BundleForm::Enciphered;
            else if (form == "xor") options.form = ContentBuild::BundleForm::Xor;
            else {
                std::cerr << "contentbuild: unknown form " << form << "\n";
                return 2;
            }
        } else {
            std::cerr << "usage: contentbuild --content DIR --out DIR [--generated DIR]... [--form plain|enciphered|xor] [--release-list] [--package-version N] [--patch-out DIR]\n";
            return 2;
        }
    }
    if (options.content.empty() || options.out.empty()) {
        std::cerr << "usage: contentbuild --content DIR --out DIR [--generated DIR]... [--form plain|enciphered|xor] [--release-list] [--package-version N] [--patch-out DIR]\n";
        return 2;
    }
    return ContentBuild::Run(options) ? 0 : 1;
}
