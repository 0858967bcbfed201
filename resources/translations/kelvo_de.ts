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
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Ein anderes Programm hat eine andere Buchhaltung in „%@“ abgelegt. Ihre Änderungen bleiben hier erhalten: Sichern Sie sie mit „Kopie exportieren“ an einem anderen Ort.</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>Name der Buchhaltung</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>Berichtswährung</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>Wechselkurse</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>Abschlussdatum</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>Steuereinstellungen</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>Unternehmensprofil</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>Nummernkreise</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>Sammelkonten</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>Anlageeinstellungen</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>Einrichtungsliste</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>Agenteneinstellungen</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>Prognoseeinstellungen</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>Unternehmensbewertung</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>Kontoauszugs-Layouts</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>Layouts der Handelsdateien</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Ihre Änderungen konnten nicht gesichert werden</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Wenn Sie trotzdem wechseln, gehen die nicht gesicherten Änderungen verloren. „Abbrechen“ lässt diese Buchhaltung geöffnet, damit Sie es erneut versuchen oder eine Kopie exportieren können.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Trotzdem wechseln</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ wartet auf Sie</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld Änderungen zur Freigabe</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ wartet auf Sie: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ wartet auf Sie: %ld Änderungen</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ hat eine Einrichtung für %@ vorgeschlagen</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ hat %ld Änderungen vorgenommen</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 Konto</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld Konten</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Eröffnungssalden · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Eröffnungssalden</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 Kontakt</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld Kontakte</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 Steuerschlüssel</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld Steuerschlüssel</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Unternehmensprofil</translation>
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
        <source>1 exchange rate</source>
        <translation>1 Wechselkurs</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld Wechselkurse</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Die Änderung konnte nicht freigegeben werden</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Die Buchhaltung hat sich seit der Anfrage geändert; lehnen Sie sie ab und fragen Sie erneut.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld Änderungen freigegeben</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Die Einrichtung konnte nicht übernommen werden</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Einrichtung von %@ übernommen</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ liegt als Entwurf bereit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Der Entwurf konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Die Rechnung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Wiederkehrende Buchungen konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nichts fällig</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Alle wiederkehrenden Posten sind bis %@ aktuell.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Zu prüfende Entwürfe: %ld. Automatisch gebucht: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Erstellte Rechnungen: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Erstellte Eingangsrechnungen: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Erstellte Buchungen: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>%@ konnte nicht gebucht werden</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Kelvo-Buchhaltung (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Konnte nicht in den Papierkorb verschoben werden</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>„%@“ in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Papierkorb zeigen</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Die Beispielbuchhaltung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Arbeitsbereich anlegen</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Der Arbeitsbereich konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importieren und zusammenführen</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Hinzugefügte Einträge: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Bereits in Ihrer Buchhaltung: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Abweichend von Ihrer Fassung (Ihre Fassung wurde behalten): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>„%@“ importiert</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Diese Datei konnte nicht importiert werden</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Kopie exportieren</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Entwurf %@ löschen?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Sie können das unter „Aktivität“ rückgängig machen.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Alle %ld rückgängig machen?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Jeder Datensatz, den diese Änderungen betrafen, wird wiederhergestellt, jeweils als Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Alle rückgängig machen</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Sie</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ hat diese Änderung am %@ vorgenommen. Rückgängig machen stellt jeden Datensatz wie zuvor wieder her, als eine neue Änderung, die Sie wiederholen können.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Betroffene Datensätze: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Spätere Änderungen an denselben Datensätzen werden überschrieben.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>„%@“ rückgängig machen?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Trotzdem rückgängig machen</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Änderung rückgängig machen</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>%@ entfernen?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Rückgängig machen nimmt sie vollständig aus der Buchhaltung. Um eine Spur zu behalten, stornieren Sie sie stattdessen.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Stattdessen stornieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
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
