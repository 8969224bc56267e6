/*
 * Ties the text in a row's `template_` to a cell kind, its interface file and a short summary. Row
 * items name a constant when they need its identifier, as ListRowButtonItem, ListRowDividerItem
 * and ListRowSpacerItem do, while all() offers the kinds as one list for code that walks them. The
 * constants and that list are written out separately, so a new kind has to be entered in both
 * places.
 */
#pragma once

#include <string>
#include <vector>

namespace veltroui {

// A cell kind of the list-row tables: its reuse identifier (what an item's
// template names), the interface file it comes from, and what it shows.
struct ListRowCell {
    // The key that links a row to its cell. In the constants below it repeats the constant's own
    // name, so renaming one means changing the text too, along with any row that spells the text
    // out by hand.
    std::string identifier;
    // Stored because it cannot be derived from the identifier: LIST_ROW_30 goes with
    // ListRow30TableViewCell, but LIST_ROW_CIRCLE_01 goes with ListRowCircleViewLabel01Cell.
    std::string nibName;
    std::string summary;
};

// Every cell kind the tables know. The kit registers cells for its own kinds;
// the application registers the cells of the rest.
struct ListRowCellIdentifier {
    // `inline` lets these constants be defined in the header and still exist once in the program,
    // however many sources include it. Without it, a static member of this class type could not be
    // given its value here.
    static inline const ListRowCell LIST_ROW_CELL_01{"LIST_ROW_CELL_01", "ListRowTableViewCell01", "a multi-line styled title"};
    static inline const ListRowCell LIST_ROW_CELL_02{"LIST_ROW_CELL_02", "ListRowTableViewCell02", "title and subtitle with an amount at the side"};
    static inline const ListRowCell LIST_ROW_CELL_03{"LIST_ROW_CELL_03", "ListRowTableViewCell03", "icon and title of an action row"};
    static inline const ListRowCell LIST_ROW_CELL_04{"LIST_ROW_CELL_04", "ListRowTableViewCell04", "icon, title and subtitle with an arrow"};
    static inline const ListRowCell LIST_ROW_CELL_05{"LIST_ROW_CELL_05", "ListRowTableViewCell05", "title and a subtitle ending in a full stop"};
    static inline const ListRowCell LIST_ROW_CELL_06{"LIST_ROW_CELL_06", "ListRowTableViewCell06", "title and subtitle"};
    // ListRowThreeTextItem also carries three lines, but it picks no cell by itself; such a row
    // gets this cell only if its maker puts this identifier in `template_`.
    static inline const ListRowCell LIST_ROW_CELL_07{"LIST_ROW_CELL_07", "ListRowTableViewCell07", "a choice of a title, a subtitle and a third line"};
    static inline const ListRowCell LIST_ROW_CELL_08{"LIST_ROW_CELL_08", "ListRowTableViewCell08", "title and detail with an edit button"};
    static inline const ListRowCell LIST_ROW_CELL_09{"LIST_ROW_CELL_09", "ListRowTableViewCell09", "a styled title and an optional styled subtitle"};
    static inline const ListRowCell LIST_ROW_CELL_10{"LIST_ROW_CELL_10", "ListRowTableViewCell10", "title, subtitle and a right-hand value"};
    static inline const ListRowCell LIST_ROW_CELL_11{"LIST_ROW_CELL_11", "ListRowTableViewCell11", "title with a button"};
    static inline const ListRowCell LIST_ROW_CELL_12{"LIST_ROW_CELL_12", "ListRowTableViewCell12", "title with a link"};
    static inline const ListRowCell LIST_ROW_CELL_13{"LIST_ROW_CELL_13", "ListRowTableViewCell13", "title and subtitle with a check mark"};
    static inline const ListRowCell LIST_ROW_CELL_14{"LIST_ROW_CELL_14", "ListRowTableViewCell14", "date or time chooser"};
    // Has no CELL part in its identifier, unlike the numbered kinds above, so an identifier cannot
    // be put together from a number alone.
    static inline const ListRowCell LIST_ROW_30{"LIST_ROW_30", "ListRow30TableViewCell", "a text beside a coloured dot"};
    // The default of ListRowButtonItem, used when its maker gives no template. That item's
    // caption() prefers the button title and turns to the row's title when there is none.
    static inline const ListRowCell LIST_ROW_CELL_BUTTON{"LIST_ROW_CELL_BUTTON", "ListRowButtonTableViewCell", "a button captioned with the row's title"};
    static inline const ListRowCell LIST_ROW_HEADER_01{"LIST_ROW_HEADER_01", "ListRowHeader01TableViewCell", "a section header with an optional subtitle"};
    // ListRowDividerItem uses this identifier both as its template and as its row id, so changing
    // the text changes the id of those rows as well.
    static inline const ListRowCell LIST_ROW_DIVIDER_01{"LIST_ROW_DIVIDER_01", "ListRowDivider01TableViewCell", "a divider line"};
    // Serves ListRowSpacerItem in the same double role, as template and as row id.
    static inline const ListRowCell LIST_ROW_SPACER_01{"LIST_ROW_SPACER_01", "ListRowSpacer01TableViewCell", "an empty row of a given height"};
    static inline const ListRowCell LIST_ROW_ALERT_VIEW{"LIST_ROW_ALERT_VIEW", "ListRowAlertViewTableViewCell", "an inline alert banner"};
    static inline const ListRowCell LIST_ROW_PAYMENT_HISTORY{"LIST_ROW_PAYMENT_HISTORY", "PaymentHistoryTableViewCell", "a past payment"};
    static inline const ListRowCell LIST_ROW_SELECT_PAYMENT{"LIST_ROW_SELECT_PAYMENT", "SelectPaymentTableViewCell", "a stored payment method to choose"};
    static inline const ListRowCell LIST_ROW_CREDIT_CARD{"LIST_ROW_CREDIT_CARD", "CreditCardCell", "a stored card or bank account of the wallet"};
    static inline const ListRowCell LIST_ROW_ADD_PAYMENT{"LIST_ROW_ADD_PAYMENT", "ManagePaymentAddCell", "a row that adds a payment method"};
    static inline const ListRowCell LIST_ROW_DISCLAIMER{"LIST_ROW_DISCLAIMER", "ListRowDisclaimerCell", "a disclaimer paragraph with a link"};
    static inline const ListRowCell LIST_ROW_VERTICAL_LABEL_IMAGE{"LIST_ROW_VERTICAL_LABEL_IMAGE", "VrtLabelImageTableViewCell", "a title over an image over a centred subtitle"};
    static inline const ListRowCell LIST_ROW_TEXT_FIELD_01{"LIST_ROW_TEXT_FIELD_01", "ListRowTextField01TableViewCell", "a titled text field"};
    static inline const ListRowCell LIST_ROW_TEXT_FIELD_INFO_BUTTON{"LIST_ROW_TEXT_FIELD_INFO_BUTTON", "TextfieldInfoButtonTableViewCell", "a text field with an info button"};
    static inline const ListRowCell LIST_ROW_SWITCH_01{"LIST_ROW_SWITCH_01", "ListRowSwitch01TableViewCell", "a title with a switch"};
    static inline const ListRowCell LIST_ROW_CIRCLE_01{"LIST_ROW_CIRCLE_01", "ListRowCircleViewLabel01Cell", "a title beside a coloured circle"};
    // This identifier is also the beginning of the next two, so a row has to be matched on the
    // whole text; a prefix test would take a usage line or a progress bar for a usage card.
    static inline const ListRowCell LIST_ROW_USAGE{"LIST_ROW_USAGE", "UsageLineTableViewCell", "a usage card that opens over its lines"};
    static inline const ListRowCell LIST_ROW_USAGE_LINE{"LIST_ROW_USAGE_LINE", "UsageLineItemTableViewCell", "a line of an opened usage card"};
    static inline const ListRowCell LIST_ROW_USAGE_PROGRESS_BAR{"LIST_ROW_USAGE_PROGRESS_BAR", "UsageProgressGraphTableViewCell", "a usage progress bar"};
    // From here on the identifiers do not start with LIST_ROW_, so that prefix is no test for
    // whether a text names a known cell.
    static inline const ListRowCell TWO_BUTTON_CELL{"TWO_BUTTON_CELL", "TwoButtonsTableViewCell", "two buttons side by side"};
    static inline const ListRowCell TWO_LINK_CELL{"TWO_LINK_CELL", "TwoLinkTableViewCell", "two links side by side"};
    static inline const ListRowCell THREE_LABEL_CELL{"THREE_LABEL_CELL", "ListRowThreeLabelTableViewCell", "three texts"};
    static inline const ListRowCell CURRENT_DEVICE{"CURRENT_DEVICE", "CurrentDeviceTableViewCell", "the current device"};
    static inline const ListRowCell DEVICE_CELL{"DEVICE_CELL", "DeviceCell", "a device"};
    static inline const ListRowCell FIND_STORE{"FIND_STORE", "FindStoreTableViewCell", "a store"};
    static inline const ListRowCell PHONE_SPECS_CELL{"PHONE_SPECS_CELL", "PhoneSpecsTableViewCell", "phone specifications"};
    static inline const ListRowCell RESERVE_DEVICE_CELL{"RESERVE_DEVICE_CELL", "ReserveDeviceCell", "a device to reserve"};

    // The reference stays good until the program's statics are destroyed, so a caller can keep it
    // or loop over it without copying the list.
    static const std::vector<ListRowCell>& all() {
        // Built on the first call and reused afterwards; the language makes that first
        // construction safe when threads race for it. The vector holds copies of the constants, so
        // an entry has the same texts as its constant but a different address: compare
        // identifiers, not pointers. The entries follow the order of the declarations above, and a
        // kind left out here would still compile but be missed by code that walks the list.
        static const std::vector<ListRowCell> cells{
            LIST_ROW_CELL_01,
            LIST_ROW_CELL_02,
            LIST_ROW_CELL_03,
            LIST_ROW_CELL_04,
            LIST_ROW_CELL_05,
            LIST_ROW_CELL_06,
            LIST_ROW_CELL_07,
            LIST_ROW_CELL_08,
            LIST_ROW_CELL_09,
            LIST_ROW_CELL_10,
            LIST_ROW_CELL_11,
            LIST_ROW_CELL_12,
            LIST_ROW_CELL_13,
            LIST_ROW_CELL_14,
            LIST_ROW_30,
            LIST_ROW_CELL_BUTTON,
            LIST_ROW_HEADER_01,
            LIST_ROW_DIVIDER_01,
            LIST_ROW_SPACER_01,
            LIST_ROW_ALERT_VIEW,
            LIST_ROW_PAYMENT_HISTORY,
            LIST_ROW_SELECT_PAYMENT,
            LIST_ROW_CREDIT_CARD,
            LIST_ROW_ADD_PAYMENT,
            LIST_ROW_DISCLAIMER,
            LIST_ROW_VERTICAL_LABEL_IMAGE,
            LIST_ROW_TEXT_FIELD_01,
            LIST_ROW_TEXT_FIELD_INFO_BUTTON,
            LIST_ROW_SWITCH_01,
            LIST_ROW_CIRCLE_01,
            LIST_ROW_USAGE,
            LIST_ROW_USAGE_LINE,
            LIST_ROW_USAGE_PROGRESS_BAR,
            TWO_BUTTON_CELL,
            TWO_LINK_CELL,
            THREE_LABEL_CELL,
            CURRENT_DEVICE,
            DEVICE_CELL,
            FIND_STORE,
            PHONE_SPECS_CELL,
            RESERVE_DEVICE_CELL};
        return cells;
    }
};

} // namespace veltroui
