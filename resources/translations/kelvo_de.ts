<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Wie auf diesem Computer</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Unter %@ antwortet nichts. Prüfen Sie die Adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Unter %@ antwortet nichts. Starten Sie zuerst Ollama oder LM Studio.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Eine Zeile kann eine Soll- oder eine Habenbuchung haben, nicht beides.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Beträge können nicht negativ sein. Verwenden Sie stattdessen die andere Spalte.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Eine Buchung braucht mindestens zwei Zeilen.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Ein anderes Programm ändert die Buchhaltungsdatei ständig. Versuchen Sie es gleich noch einmal.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>An zwei Stellen geändert</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Wählen Sie ein Bank- oder Kartenkonto für den Import.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Rückgängig machen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Jede Zeile braucht einen Soll- oder Habenbetrag.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Wechselkurse müssen größer als null sein.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Wählen Sie für jede Zeile ein Konto.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Vorheriger Zeitraum</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Nächster Zeitraum</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Eigener Zeitraum…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Von</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Bis</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>seit %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Bis liegt vor Von. Wählen Sie ein Datum am oder nach dem %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Sicherung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ zum Fälligkeitsdatum abgerechnet</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld Raten des Zahlungsplans zum Fälligkeitsdatum abgerechnet</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>„%@“ konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Der Update-Server ist nicht erreichbar. Prüfen Sie Ihre Verbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ ist verfügbar</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Ohne Sichern beenden?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Neuerungen ansehen</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Die Datei bleibt unverändert. Angezeigt wird die Beispielbuchhaltung, die nicht gesichert wird.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>die Sperre für Kelvo einschalten</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>Ihre Buchhaltung entsperren</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Die Raten des Zahlungsplans konnten nicht abgerechnet werden</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Gesamter Zeitraum</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Quartale und Jahre folgen Ihrem Geschäftsjahr (Beginn %@) · Einstellungen › Geschäftsjahr &amp; Abschluss</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Stand %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Vorheriges Monatsende</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Nächstes Monatsende</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>An einem Datum</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Monatsende wählen</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>An einem Datum…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Monat wählen</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Dieser Monat</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ gehört zu einem abgeschlossenen Bankabgleich. Öffnen Sie diesen Abgleich zuerst wieder.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Ein Agent hat %@ geändert, während Sie bearbeitet haben. Ihre Fassung wurde behalten; die Änderung des Agenten steht im Aktivitätsprotokoll.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Soll (%@) und Haben (%@) müssen gleich sein.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Die Bücher sind bis %@ abgeschlossen. Wählen Sie ein späteres Datum.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Es gibt keinen %@-Kurs für %@. Fügen Sie einen unter Einstellungen → Währungen hinzu und importieren Sie dann erneut.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Sichern fehlgeschlagen · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>„%@“ rückgängig gemacht</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Buchhaltung</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivität</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Fälligkeiten</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analysen</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Bilanz</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Eingangsrechnungen</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Bücher</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Kapitalfluss</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Kontenplan</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontakte</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Hauptbuch</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Ziele</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Einblicke</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Anlageerträge</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Geldanlagen</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Rechnungen</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Buchungen</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planer</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Gewinn und Verlust</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Wiederkehrend</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Berichte</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Steuern</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Umsätze</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Summen- und Saldenliste</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Arbeitsbereich</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Heute</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Diese Woche</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Letzte Woche</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Letzter Monat</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Dieses Quartal</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Letztes Quartal</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Dieses Jahr</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Letztes Jahr</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Seit Jahresbeginn</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Letzte 12 Monate</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Ende letzten Monats</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Ende letzten Quartals</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Ende letzten Jahres</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Ende dieses Jahres</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Eigener Zeitraum</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Bücher für den ganzen Zeitraum abgeschlossen</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Nichts ändert sich, bis der Zeitraum gültig ist; die Seite behält den letzten gültigen Zeitraum.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Anzeigen</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Vermögen</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Verbindlichkeiten</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Eigenkapital</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Erträge</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Aufwendungen</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Weitere Konten</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>In dieser Buchhaltung</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Häufig</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Alle Währungen</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Beliebige Farbe</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Farbe vom Bildschirm aufnehmen</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Vorwärts</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Hilfe zu diesem Bildschirm</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Seitenleiste ausblenden</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Seitenleiste einblenden</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Braucht Sie: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nichts braucht Sie</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>KI-Bereich öffnen (Strg+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Vorschläge</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Oder geben Sie einen eigenen Wert in das Feld ein.</translation>
    </message>
</context>
</TS>
