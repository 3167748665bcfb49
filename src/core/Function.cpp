/*
 * Holds the shared values that every window reads and writes, and the small module procedures
 * around them. ResetState gives each value its start value, so the definitions here set none
 * except the slot count of ListaIgnorados. Espera and MuestraAlerta hand their work to
 * platform::resumeNext. The first runs the event pump for a number of milliseconds. The second
 * builds and shows a frmAlert only while fewer alerts are on screen than frmAlert::placesOnScreen
 * allows. SiempreEncima passes its request to the desktop.
 */
#include "core/Function.h"

#include "platform/Desktop.h"
#include "platform/EventPump.h"
#include "platform/Errors.h"
#include "windows/frmAlert.h"

#include <cmath>

namespace Function {

// The shared state. Its start values are given in ResetState() alone, which
// start-up and the tests both call.
QString MiNick, NickAnterior, PassIRC, ServidorIRC;
quint16 PuertoIRC;
QString CanalActual, NickSeleccionado, SalaSeleccionada, TextoMarquesina;
bool Conectado, EsOperador;

QString NickGuardado, AlternoGuardado, PassGuardado, AdornoIzquierdo, AdornoDerecho;
QString ColorIzquierdo, ColorCentral, ColorFondo, ColorDerecho, CodigoBold, CodigoUnder;
QString TextoContestadora;

bool PublicarPrivados, AntiFlood, PrivadosEnChat, PrivadosEnVentanas, VerMovimiento, AutoScroll, Invitaciones;
bool AlertaPrivados, MostrarMSN, PublicarMusica;
qint16 AlertasVisibles;

platform::WindowSlotsOf<frmRoom> VentanasSala;
platform::WindowSlotsOf<frmPrivado> VentanasPrivado;

IgnoreSlots ListaIgnorados(10001);
std::array<QString, 2> UltimosMensajes;
qint16 TurnoFlood;

std::array<QString, 6> FormatoTexto;

QString ArchivoINI;
std::array<QString, 31> Secciones;
std::vector<DatosServidor> Servidores;
QString BufferINI;
qint32 LargoINI;

void ResetState()
{
    MiNick = NickAnterior = PassIRC = ServidorIRC = QString();
    PuertoIRC = 0;
    CanalActual = NickSeleccionado = SalaSeleccionada = TextoMarquesina = QString();
    Conectado = EsOperador = false;

    NickGuardado = AlternoGuardado = PassGuardado = AdornoIzquierdo = AdornoDerecho = QString();
    ColorIzquierdo = ColorCentral = ColorFondo = ColorDerecho = CodigoBold = CodigoUnder = QString();
    TextoContestadora = QString();

    PublicarPrivados = AntiFlood = PrivadosEnChat = PrivadosEnVentanas = Invitaciones = false;
    // These three flags are the only ones that start on; every other flag starts off.
    VerMovimiento = AutoScroll = AlertaPrivados = true;
    MostrarMSN = PublicarMusica = false;
    AlertasVisibles = 0;

    VentanasSala.reset();
    VentanasPrivado.reset();

    ListaIgnorados.clear();
    UltimosMensajes = {};
    TurnoFlood = 0;

    FormatoTexto = {};

    ArchivoINI = QString();
    Secciones = {};
    Servidores.clear();
    BufferINI = QString();
    LargoINI = 0;
}

void Espera(float seconds)
{
    // A day at most, so that the ms fit.
    const int ms = int(std::ceil(qBound(0.0f, seconds, 86400.0f) * 1000));
    platform::resumeNext("Espera", [ms] { platform::PumpEventsFor(ms); });
}

void MuestraAlerta(const QString& text, const QString& title, const QString& link, std::function<void()> then)
{
    // The alert frees itself once it has slid out.
    frmAlert* alert = nullptr;
    // The count is checked before building, so no alert is made while every place is taken, and
    // then runs at once instead.
    if (AlertasVisibles < frmAlert::placesOnScreen())
        platform::resumeNext("MuestraAlerta new", [&] { alert = new frmAlert; });
    if (!alert) {
        if (then)
            then();
        return;
    }
    platform::resumeNext("MuestraAlerta DisplayAlert",
                         [&] { alert->DisplayAlert(title, text, link, 300, std::move(then)); });
}

void SiempreEncima(QWidget* window, bool on) { platform::desktop().setAlwaysOnTop(window, on); }

}  // namespace Function
