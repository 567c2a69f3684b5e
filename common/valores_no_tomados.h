#pragma once
// Values of the building file that the load does not take as written: a number it cannot read
// or out of its range (its default taken), a position it cannot place, a vertex that is not two
// numbers. The window and the flows then work on the default, while the engine, which reads
// that file itself, would get the value as written; so a calculation refuses while the load
// found any. The readers note each one while an import records them, besides its line in the
// error list.

#include <string>
#include <vector>

struct ValorNoTomado {
    std::string elemento;  // as the block's header reads it (`"P1" = FLOOR`), Windows-1252
    std::string clave;     // the key as written, blanks trimmed
    std::string valor;     // as written, Windows-1252
};

// While one lives, the values noted are kept in it; nested ones keep them in the innermost.
class RegistroValoresNoTomados {
  public:
    RegistroValoresNoTomados();
    ~RegistroValoresNoTomados();
    RegistroValoresNoTomados(const RegistroValoresNoTomados&) = delete;
    RegistroValoresNoTomados& operator=(const RegistroValoresNoTomados&) = delete;

    // In the order noted.
    const std::vector<ValorNoTomado>& Valores() const { return valores_; }

  private:
    friend void AnotarValorNoTomado(ValorNoTomado valor);
    std::vector<ValorNoTomado> valores_;
    RegistroValoresNoTomados* anterior_;
};

// While one lives, no registry keeps what is noted: the program's own catalogues, read amid a
// project's load, are no value of its building file.
class SinAnotarValoresNoTomados {
  public:
    SinAnotarValoresNoTomados();
    ~SinAnotarValoresNoTomados();
    SinAnotarValoresNoTomados(const SinAnotarValoresNoTomados&) = delete;
    SinAnotarValoresNoTomados& operator=(const SinAnotarValoresNoTomados&) = delete;

  private:
    RegistroValoresNoTomados* suspendido_;
};

// Kept by the innermost registry alive, each once; without one, dropped. Either way the error
// list's header marks the category of the element the value belongs to (FicheroLog::
// MarcarCabecera): its finding may be listed under another kind (a wall's, naming its floor's Z)
// or none.
void AnotarValorNoTomado(ValorNoTomado valor);
// Whether a registry would keep what is noted now.
bool AnotandoValoresNoTomados();
