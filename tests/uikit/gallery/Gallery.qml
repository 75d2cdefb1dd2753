import QtQuick
Window { visible: true; width: 100; height: 100 }
