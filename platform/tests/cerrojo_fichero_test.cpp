// The lock that keeps two processes from one piece of work: taken once, refused to another holder
// (naming it) in this process or another, released with its file, and never blocked by a file a
// process that ended left behind, however it ended.

#include "platform/cerrojo_fichero.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/ficheros.h"

namespace plataforma {
namespace {

namespace fs = std::filesystem;

class Cerrojo : public ::testing::Test {
  protected:
    void SetUp() override {
        carpeta_ = fs::temp_directory_path() /
                   ("cerrojo_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
        ruta_ = carpeta_ / "P.CALCULANDO";
    }
    void TearDown() override { fs::remove_all(carpeta_); }

    // A child process that takes the lock, says so through a pipe and waits to be killed.
    pid_t HijoConCerrojo() {
        int tubo[2];
        EXPECT_EQ(::pipe(tubo), 0);
        const pid_t hijo = ::fork();
        if (hijo == 0) {
            ::close(tubo[0]);
            CerrojoFichero cerrojo;
            const char tomado =
                cerrojo.Tomar(ruta_, "hijo\n") == CerrojoFichero::Resultado::Tomado ? 'T' : 'N';
            (void)::write(tubo[1], &tomado, 1);
            ::pause();
            ::_exit(0);
        }
        ::close(tubo[1]);
        char tomado = 0;
        EXPECT_EQ(::read(tubo[0], &tomado, 1), 1);
        ::close(tubo[0]);
        EXPECT_EQ(tomado, 'T');
        return hijo;
    }

    static void Matar(pid_t hijo) {
        ::kill(hijo, SIGKILL);
        int estado = 0;
        ::waitpid(hijo, &estado, 0);
    }

    fs::path carpeta_;
    fs::path ruta_;
};

TEST_F(Cerrojo, UnoLoTomaElOtroSabeQuienYAlSoltarSeBorra) {
    CerrojoFichero primero;
    ASSERT_EQ(primero.Tomar(ruta_, "1234\n"), CerrojoFichero::Resultado::Tomado);
    EXPECT_TRUE(primero.Tomado());
    EXPECT_EQ(LeerFichero(ruta_), "1234\n");

    CerrojoFichero segundo;
    EXPECT_EQ(segundo.Tomar(ruta_, "5678\n"), CerrojoFichero::Resultado::Ocupado);
    EXPECT_FALSE(segundo.Tomado());
    EXPECT_EQ(segundo.Ocupante(), "1234\n");
    EXPECT_EQ(LeerFichero(ruta_), "1234\n");  // the holder's word stays

    primero.Soltar();
    EXPECT_FALSE(fs::exists(ruta_));
    EXPECT_EQ(segundo.Tomar(ruta_, "5678\n"), CerrojoFichero::Resultado::Tomado);
    EXPECT_EQ(LeerFichero(ruta_), "5678\n");
}

// A file left by a process that ended without releasing: its lock went with it.
TEST_F(Cerrojo, ElFicheroQueDejoUnProcesoTerminadoNoBloquea) {
    ASSERT_TRUE(EscribirFichero(ruta_, "999999\n"));
    {
        CerrojoFichero cerrojo;
        ASSERT_EQ(cerrojo.Tomar(ruta_, "1\n"), CerrojoFichero::Resultado::Tomado);
        EXPECT_EQ(LeerFichero(ruta_), "1\n");
    }
    EXPECT_FALSE(fs::exists(ruta_));  // released with the object
}

// Another process holds it, then dies by SIGKILL: refused while it lives, taken once it is gone.
TEST_F(Cerrojo, OtroProcesoLoTieneHastaQueMuere) {
    const pid_t hijo = HijoConCerrojo();
    CerrojoFichero cerrojo;
    EXPECT_EQ(cerrojo.Tomar(ruta_, "padre\n"), CerrojoFichero::Resultado::Ocupado);
    EXPECT_EQ(cerrojo.Ocupante(), "hijo\n");
    Matar(hijo);
    EXPECT_TRUE(fs::exists(ruta_));  // the dead process's file
    EXPECT_EQ(cerrojo.Tomar(ruta_, "padre\n"), CerrojoFichero::Resultado::Tomado);
    EXPECT_EQ(LeerFichero(ruta_), "padre\n");
}

// Something else at its path is never written through nor taken for the lock.
TEST_F(Cerrojo, UnEnlaceOUnaCarpetaEnSuLugarEsUnError) {
    const fs::path destino = carpeta_ / "otro.txt";
    ASSERT_TRUE(EscribirFichero(destino, "del usuario"));
    fs::create_symlink(destino, ruta_);
    CerrojoFichero cerrojo;
    EXPECT_EQ(cerrojo.Tomar(ruta_, "1\n"), CerrojoFichero::Resultado::Error);
    EXPECT_EQ(cerrojo.Error(), ELOOP);
    EXPECT_EQ(LeerFichero(destino), "del usuario");

    fs::remove(ruta_);
    fs::create_directory(ruta_);
    EXPECT_EQ(cerrojo.Tomar(ruta_, "1\n"), CerrojoFichero::Resultado::Error);
    EXPECT_NE(cerrojo.Error(), 0);
    EXPECT_FALSE(cerrojo.Tomado());
    EXPECT_TRUE(fs::is_directory(ruta_));

    EXPECT_EQ(cerrojo.Tomar(carpeta_ / "no" / "hay" / "P.CALCULANDO", "1\n"),
              CerrojoFichero::Resultado::Error);
    EXPECT_EQ(cerrojo.Error(), ENOENT);
}

// The digest tells a file rewritten with other bytes (even of the same size) from itself.
TEST_F(Cerrojo, LaHuellaCambiaConLosBytes) {
    const fs::path fichero = carpeta_ / "p.xml";
    EXPECT_FALSE(Huella(fichero).has_value());
    ASSERT_TRUE(EscribirFichero(fichero, "<a>Dormitorios</a>"));
    const auto antes = Huella(fichero);
    ASSERT_TRUE(antes.has_value());
    EXPECT_EQ(Huella(fichero), antes);
    ASSERT_TRUE(EscribirFichero(fichero, "<a>Dormitorioz</a>"));
    EXPECT_NE(Huella(fichero), antes);
    ASSERT_TRUE(EscribirFichero(fichero, "<a>Dormitorios</a>"));
    EXPECT_EQ(Huella(fichero), antes);
}

TEST_F(Cerrojo, UnaCarpetaQueNoExisteNoAdmiteFicherosYLaQueSiNoQuedaTocada) {
    EXPECT_EQ(ErrorAlCrearEn(carpeta_), 0);
    EXPECT_TRUE(fs::is_empty(carpeta_));
    EXPECT_EQ(ErrorAlCrearEn(carpeta_ / "no"), ENOENT);
}

}  // namespace
}  // namespace plataforma
