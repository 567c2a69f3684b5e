#pragma once
// The numbered user messages: a fixed catalogue of texts, each with its caption and icon, shown
// in a modal box with an OK button through the program's message service. It also gives the
// display names of the element kinds. It keeps no state.

#include <string>
#include <string_view>

class Error {
  public:
    // Created on the first call, its release registered with the other singletons.
    static Error& Instancia();
    static void LiberarInstancia();

    // Shows message `numero` with `texto` (UTF-8) in place of its "%s", however long; a message
    // without "%s" ignores the text. A number without a message shows an empty box.
    void Mostrar(int numero, std::string_view texto);
    void TextoMensaje(int numero, std::string_view texto);

    // The kind's display name ("Planta", "Espacio " ...), empty for a kind without one.
    std::string NombreTipo(int tipo) const;
    static std::string NombreTipoObjeto(int tipo);

    // "En el <kind> - <name> : <text>\n " with the caption "Información" and the information
    // icon. The name as the element holds it (Windows-1252); the text UTF-8.
    void FormatearEnElemento(int tipo, std::string_view nombre, std::string_view texto);

  private:
    Error() = default;
};
