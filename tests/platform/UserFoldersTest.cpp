/*
 * Checks how the special and product folders are found from the XDG variables or, when those are
 * unusable, from HOME. It also checks that ForceDirectories makes nested folders and reports
 * failure. EnvGuard sets one variable for the scope of a test and then restores its prior value,
 * or removes the variable if it was unset before.
 */
#include "platform/UserFolders.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {
// Sets an environment variable for one test and restores it afterwards.
class EnvGuard {
public:
    // Whether the variable was set is recorded apart from its value, since qgetenv gives an empty
    // array both for an unset and for an empty variable.
    EnvGuard(const char* name, const QString& value) : FName(name), FOld(qgetenv(name)), FHad(qEnvironmentVariableIsSet(name))
    {
        qputenv(name, value.toUtf8());
    }
    ~EnvGuard()
    {
        if (FHad)
            qputenv(FName, FOld);
        else
            qunsetenv(FName);
    }

private:
    const char* FName;
    QByteArray FOld;
    bool FHad;
};
} // namespace

TEST(SpecialFolders, XdgVariablesChooseTheFolders)
{
    TempDir dir;
    EnvGuard config("XDG_CONFIG_HOME", dir.path() + "Konfig ü");
    EnvGuard docs("XDG_DOCUMENTS_DIR", dir.path() + "Doku mente/");
    // A value given without a trailing slash gets one; the product folder adds the product name
    // one level below.
    EXPECT_EQ(GetSpecialFolder(TSpecialFolder::AppData), dir.path() + "Konfig ü/");
    EXPECT_EQ(GetProductFolder(TSpecialFolder::AppData), dir.path() + "Konfig ü/Zelvo Vadazovezivura/");
    EXPECT_EQ(GetProductFolder(TSpecialFolder::Documents), dir.path() + "Doku mente/Zelvo Vadazovezivura/");
}

TEST(SpecialFolders, WithoutVariablesTheHomeFolderDecides)
{
    TempDir dir;
    EnvGuard home("HOME", dir.path() + "Heim");
    // An empty XDG_CONFIG_HOME and a relative XDG_DOCUMENTS_DIR are both passed over in favour of
    // the folders below HOME.
    EnvGuard config("XDG_CONFIG_HOME", "");
    EnvGuard docs("XDG_DOCUMENTS_DIR", "relativ/ignoriert");
    EXPECT_EQ(GetSpecialFolder(TSpecialFolder::AppData), dir.path() + "Heim/.config/");
    EXPECT_EQ(GetSpecialFolder(TSpecialFolder::Documents), dir.path() + "Heim/Documents/");
}

TEST(SpecialFolders, ForceDirectoriesCreatesParentsAndReportsFailure)
{
    TempDir dir;
    const QString deep = dir.path() + "a b/ö/c/";
    EXPECT_TRUE(ForceDirectories(deep));
    EXPECT_TRUE(QDir(deep).exists());
    EXPECT_TRUE(ForceDirectories(deep)); // existing folders are fine

    QFile blocker(dir.file("datei"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A path that is an existing file, a path below such a file, and an empty path all give false.
    EXPECT_FALSE(ForceDirectories(dir.path() + "datei"));
    EXPECT_FALSE(ForceDirectories(dir.path() + "datei/unter"));
    EXPECT_FALSE(ForceDirectories(QString()));
}
