// One content root for every data file: beside the installed binary, else the source tree,
// else $WOBBLIX_CONTENT; a folder counts when it holds settings.json.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/data/ContentRoot.h"
#include "platform/data/DataNode.h"
#include "platform/services/ServiceSettings.h"

namespace fs = std::filesystem;
using engine::ContentRoot;

namespace {

// Lays out a scratch tree under the system temp folder and removes it again at the end. `top` must
// stay the first member, because the other paths are built from it in declaration order. The
// constructor clears leftovers of an earlier run, so no folder holds settings.json until Fill puts
// one there.
struct Places {
  fs::path top = fs::temp_directory_path() / "wobblix-content-root";
  fs::path bin = top / "prefix/bin";
  fs::path installed = top / "prefix/share/wobblix/content";
  fs::path beside = top / "prefix/bin/content";
  fs::path source = top / "source";
  fs::path env = top / "elsewhere";
  Places() {
    fs::remove_all(top);
    for (const fs::path& p : {bin, installed, beside, source / "content", env}) fs::create_directories(p);
  }
  ~Places() { fs::remove_all(top); }
  static void Fill(const fs::path& folder) { std::ofstream(folder / "settings.json") << "{}"; }
};

TEST(ContentRoot, TheInstalledFolderComesFirstThenTheSourceTreeThenTheEnvironment) {
  Places p;
  auto choose = [&] { return fs::path(ContentRoot::Choose(p.bin.string(), p.source.string(), p.env.string())); };
  EXPECT_EQ(choose(), p.source / "content") << "nothing holds content: the source tree is named";
  // Folders are filled from the lowest rank to the highest and never emptied, so each answer shows
  // the new folder winning over those already filled: the source tree beats the environment,
  // `beside` beats both, and `installed` beats the other three.
  Places::Fill(p.env);
  EXPECT_EQ(choose(), p.env);
  Places::Fill(p.source / "content");
  EXPECT_EQ(choose(), p.source / "content");
  Places::Fill(p.beside);
  EXPECT_EQ(choose(), p.beside);
  Places::Fill(p.installed);
  EXPECT_EQ(choose(), p.installed);
  EXPECT_EQ(fs::path(ContentRoot::Choose("", "", p.env.string())), p.env);
}

TEST(ContentRoot, EveryDataFileOfThisBuildIsFoundThroughIt) {
  EXPECT_TRUE(fs::is_regular_file(ContentRoot::Path("settings.json")));
  // The settings and the data loader must resolve names through this same root, or they could read
  // from different folders.
  EXPECT_EQ(engine::ServiceSettings::DefaultPath(), ContentRoot::Path("settings.json"));
  EXPECT_EQ(engine::DataFile::ContentPath("maps.json"), ContentRoot::Path("maps.json"));
  EXPECT_TRUE(fs::is_regular_file(ContentRoot::Path("maps.json")));
}

}  // namespace
