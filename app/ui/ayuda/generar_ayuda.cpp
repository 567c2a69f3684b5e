// Builds the program's help document from its text: generar_ayuda GUIDE.md OUTPUT.pdf

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QPdfWriter>
#include <QTextDocument>

#include <cstdio>

// The exit code is 2 for a wrong number of arguments, 1 for an unreadable guide or no output file,
// and 0 otherwise.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "uso: generar_ayuda GUIA.md SALIDA.pdf\n");
        return 2;
    }
    // Fonts and text layout need a QGuiApplication, so it is made before the document.
    QGuiApplication aplicacion(argc, argv);
    QFile guia(QString::fromLocal8Bit(argv[1]));
    if (!guia.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "generar_ayuda: no se puede leer %s\n", argv[1]);
        return 1;
    }
    QTextDocument documento;
    documento.setMarkdown(QString::fromUtf8(guia.readAll()));
    QPdfWriter pdf(QString::fromLocal8Bit(argv[2]));
    // Page size and resolution come before print, which lays the text out for them.
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setTitle(QString::fromUtf8("Tramontel: Ventilaci\xC3\xB3n"));
    pdf.setResolution(300);
    documento.print(&pdf);
    // print returns nothing, so the result is judged by the file being there.
    return QFile::exists(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
