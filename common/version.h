#pragma once
// The running program's code and descriptive texts, and the user-interface language. Both keep
// their first values for the whole run (code 0, empty texts, language 0); readers that compare
// them take the variant of those values.

#include <string>
#include <string_view>

class Version {
  public:
    // Created on the first call, its release registered with the other singletons; a reference
    // kept across a release is no longer valid.
    static Version& Instancia();
    static void LiberarInstancia();

    int ObtenerCodigo() const { return codigo_; }
    // "Programa", "Edicion", "Version" or "Fecha" (exact); empty for any other name.
    std::string ObtenerDato(std::string_view nombre) const;

  private:
    Version() = default;

    int codigo_ = 0;
    std::string programa_;
    std::string edicion_;
    std::string version_;
    std::string fecha_;
};

class Idioma {
  public:
    // As Version.
    static Idioma& Instancia();
    static void LiberarInstancia();

    int ObtenerIndice() const { return indice_; }

  private:
    Idioma() = default;

    int indice_ = 0;
};

// The process-wide unique element code: 1 on the first call, one more on each later call. Floors,
// spaces and walls take one as their drawing id, windows four.
int SiguienteCodigoUnico();
// The last code given (0 before the first): an element made later has a greater one.
int UltimoCodigoUnico();
