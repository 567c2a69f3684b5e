/*
 * Runs real system programs through EjecutarYEsperar and judges them by exit code and by the files
 * they leave in a private folder, created before each test and deleted after it.
 */
#include "platform/proceso.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

namespace plataforma {
namespace {

namespace fs = std::filesystem;

class Proceso : public ::testing::Test {
  protected:
    void SetUp() override {
        // Each test runs in its own process, beside other runs of the suite.
        carpeta_ =
            fs::temp_directory_path() / ("proceso_test_carpeta_" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would upset the count of entries.
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    fs::path carpeta_;
};

// A shell would split this text at the spaces and the semicolon and create "otro". Passed as one
// argument, touch creates a single file bearing the whole text, and its relative name lands in
// carpeta_ only if that is the working directory.
TEST_F(Proceso, ElArgumentoLlegaEnteroSinShellYEnLaCarpeta) {
    const std::string argumento = "a,b; touch otro $(x) \"c d\"";
    EXPECT_EQ(EjecutarYEsperar("/usr/bin/touch", argumento, carpeta_), 0);
    EXPECT_TRUE(fs::exists(carpeta_ / argumento));
    EXPECT_FALSE(fs::exists(carpeta_ / "otro"));
    EXPECT_EQ(std::distance(fs::directory_iterator(carpeta_), fs::directory_iterator()), 1);
}

TEST_F(Proceso, CodigoDeSalida) {
    EXPECT_EQ(EjecutarYEsperar("/bin/false", "x", carpeta_), 1);
    EXPECT_EQ(EjecutarYEsperar("/usr/bin/test", "x", carpeta_), 0);
}

// A failure to start gives nullopt, which stays distinct from any exit code, including the 1 of
// /bin/false.
TEST_F(Proceso, ProgramaOCarpetaQueNoExisten) {
    EXPECT_EQ(EjecutarYEsperar(carpeta_ / "no-existe", "x", carpeta_), std::nullopt);
    EXPECT_EQ(EjecutarYEsperar("/bin/true", "x", carpeta_ / "no-existe"), std::nullopt);
}

}  // namespace
}  // namespace plataforma
