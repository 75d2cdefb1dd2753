pragma Singleton
import QtQuick

// Dates in the interface language. Month names come from Qt.locale(), the order of day,
// month and year from the translated pattern; a fixed pattern on a locale-free formatter
// would always give English month names.
QtObject {
    function _toDate(date) {
        return date instanceof Date ? date : new Date(date)
    }

    function day(date) {
        if (!date)
            return ""
        const d = _toDate(date)
        if (isNaN(d.getTime()))
            return ""
        //: d = day, MMM = short month name, yyyy = year; German "d. MMM yyyy"
        return d.toLocaleDateString(Qt.locale(), qsTranslate("Dates", "MMM d, yyyy"))
    }

    function dayAndTime(date) {
        if (!date)
            return ""
        const d = _toDate(date)
        if (isNaN(d.getTime()))
            return ""
        return day(d) + ", " + d.toLocaleTimeString(Qt.locale(), "HH:mm")
    }
}
