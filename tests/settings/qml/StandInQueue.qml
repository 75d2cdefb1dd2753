import QtQuick

QtObject {
    property bool isProcessing: false
}
