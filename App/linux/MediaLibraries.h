#pragma once

#include <QString>
#include <QStringList>

// The libraries under Qt's media back end that print to the terminal, past Qt's logging
// and so past the log, about what they cannot do: libvdpau when Qt opens every kind of
// hardware video decoder as it starts, libpipewire when Qt checks for PipeWire on a
// system that has its library but not PipeWire (no client configuration), each time a
// player opens. Each is kept from it through Qt's own variable for it, for this process
// only; a value the user set is kept.
namespace MediaLibraries {

// Sets the variables. Called before any thread exists. Returns the lines the start-up
// log gives about what it set (none when it set nothing).
QStringList quieten();

// Whether libpipewire finds its client configuration: "client.conf" in
// PIPEWIRE_CONFIG_DIR when that is set, else in the user's, the system's or the
// package's PipeWire folder.
bool pipeWireConfigured();

} // namespace MediaLibraries
