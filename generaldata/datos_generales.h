#pragma once
// The general data of the open project: building type, year band, how the geometry was defined,
// location and climate zone, identification and address of the project, the certificate's
// texts, its author and the two pictures of the report. One instance per process.
//
// Everything outside the general-data view only reads them, by display name through
// ObtenerTexto ("TipoVivienda", "Anio", "NomPro" ...). Values are Windows-1252 texts, except
// "Altitud", a number shown with two decimals. Every property keeps its provenance colour.
//
// Lifetime: the controller takes the instance when it starts, resets it with
// PonerValoresPorDefecto whenever a project is cleared, has it read the project's GENERAL-DATA
// block, and releases it (with the folder service) when it ends.

#include <array>
#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>

#include "common/objeto_base.h"
#include "generaldata/propiedades_generales.h"

class DatosGenerales : public ObjetoBase {
  public:
    // Created with every default on first use, its release registered with the other singletons.
    static DatosGenerales& Instancia();
    // Releases the folder service, then the instance; the next Instancia makes a fresh one.
    static void LiberarInstancia();

    ~DatosGenerales() override;

    // Every property to its default (the pictures in the program's library folder), all green.
    void PonerValoresPorDefecto();

    // By display name; a name outside the table leaves the output as it was.
    void ObtenerTexto(std::string_view nombre, std::string& valor) const override;
    void ObtenerColor(std::string_view nombre, PropiedadColor& color) const override;
    // "AnioMedio": the representative year of the band "Anio" (1900 ... 2006, 0 for no band).
    void ObtenerEntero(std::string_view nombre, int& valor) const override;
    // By set name ("NombrePro" for "NomPro"). A text equal to the property's reference text is
    // green, another changed text black; "Altitud" is a validated number in [-100000, 100000].
    void PonerTexto(std::string_view nombre, std::string_view valor) override;

    // The GENERAL-DATA block: a key missing from it keeps its property and colour; a key read
    // makes its property blue.
    void LeerDeBDL(LeerBDL& lector) override;
    // The block as the reader expects it, with no line feed after its "..". The building picture
    // is reduced to its file name, in the block and in the object. A double quote inside a value
    // is written as an apostrophe and a line break as a blank, so no value breaks its line.
    void EscribirBDL(std::ostream& salida) override;

    // --- The keys file and the pictures of the report (in the image folder) ---------------------
    // Writes "RDG.txt" (or whatever the path names): one block per key with its value and
    // description, Windows-1252 with CR LF. A file that cannot be created is reported.
    void EscribirFicheroClaves(const std::filesystem::path& ruta, std::string_view prefijo);
    // Copies the situation plan into the image folder and records its file name in
    // prefijo + "Plano.imagen". Answers that file name; the placeholder when the source is no
    // file; "0" (after a message) when the picture or its name cannot be written.
    std::string CopiarImagenPlano(std::string_view origen, std::string_view prefijo);
    // The first line of a name file without its line end; empty for an empty path; "0" (after a
    // message) when it cannot be read.
    static std::string LeerNombreImagen(const std::filesystem::path& ruta);

  private:
    DatosGenerales();

    // The situation plan's key: the name recorded in the name file, else the file name of the
    // chosen plan, else the placeholder picture (copied into the image folder when missing).
    std::string NombrePlanoParaClaves(std::string_view prefijo) const;

    std::array<std::string, propiedades_generales::kNumero> textos_;
    float altitud_ = 0.0F;
    std::array<PropiedadColor, propiedades_generales::kNumero> colores_{};
};
