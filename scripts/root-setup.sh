# Runs inside the build root (as root) to install its packages.
set -euo pipefail
export DEBIAN_FRONTEND=noninteractive
cat >/etc/apt/apt.conf.d/99tolvan <<'CONF'
Acquire::Check-Valid-Until "false";
APT::Install-Recommends "false";
APT::Install-Suggests "false";
Acquire::Retries "3";
CONF
# Documentation is not needed in a build root.
cat >/etc/dpkg/dpkg.cfg.d/01tolvan-nodoc <<'CONF'
path-exclude /usr/share/doc/*
path-exclude /usr/share/man/*
path-exclude /usr/share/info/*
CONF
apt-get update -q
apt-get install -y -q $(grep -v '^\s*#' /packages.txt | grep -v '^\s*$')
apt-get clean
# A machine id for D-Bus.
[ -s /etc/machine-id ] || dbus-uuidgen >/etc/machine-id
# Qt Network with the fixes of scripts/qt, while the installed Qt still needs them.
bash /tolvan-qt/qtnetwork.sh
