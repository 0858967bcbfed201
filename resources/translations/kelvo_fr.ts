<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Kelvo</name>
    <message>
        <source>Open in the panel</source>
        <translation>Ouvert dans le panneau</translation>
    </message>
    <message>
        <source>Same as this computer</source>
        <translation>Comme sur cet ordinateur</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Rien ne répond à %@. Vérifiez l’adresse.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Rien ne répond à %@. Démarrez d’abord Ollama ou LM Studio.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Une ligne peut avoir un débit ou un crédit, pas les deux.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Les montants ne peuvent pas être négatifs. Utilisez plutôt l’autre colonne.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Une écriture doit comporter au moins deux lignes.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Un autre programme modifie sans cesse le fichier comptable. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Modifié à deux endroits</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Choisissez un compte bancaire ou de carte où importer.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Impossible d’annuler</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Chaque ligne doit avoir un montant au débit ou au crédit.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Les taux de change doivent être supérieurs à zéro.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Choisissez un compte pour chaque ligne.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Période suivante</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Période personnalisée…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Du</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Au</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>depuis le %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>La date de fin précède la date de début. Choisissez une date à partir du %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Échec de la sauvegarde</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ facturé à sa date</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld échéances du plan de paiement facturées à leur date</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Impossible d’ouvrir « %@ »</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Impossible de joindre le serveur de mises à jour. Vérifiez votre connexion et réessayez.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ est disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Quitter sans enregistrer ?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Voir les nouveautés</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Le fichier n’a pas été modifié. Affichage des comptes d’exemple, qui ne seront pas enregistrés.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>activer le verrouillage de Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>déverrouiller vos comptes</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Impossible de facturer les échéances du plan de paiement</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Depuis le début</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Les trimestres et les années suivent votre exercice (début en %@) · Réglages › Exercice &amp; clôture</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Au %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fin de mois précédente</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fin de mois suivante</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>À une date</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Choisir une fin de mois</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>À une date…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Choisir un mois</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mois précédent</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mois suivant</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Année précédente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Année suivante</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Ce mois-ci</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Un autre programme a placé d’autres livres dans « %@ ». Vos modifications sont conservées ici : enregistrez-les ailleurs avec Exporter une copie.</translation>
    </message>
    <message>
        <source>Another program used the same numbers meanwhile, so yours moved on: %@</source>
        <translation>Un autre programme a utilisé les mêmes numéros entre-temps, les vôtres passent donc aux suivants : %@</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nom des livres</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>devise de présentation</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>taux de change</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>date de clôture</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>réglages fiscaux</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>profil de l’entreprise</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>séries de numérotation</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>comptes collectifs</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>réglages des placements</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>liste de mise en route</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>réglages des agents</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>réglages de prévision</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>valorisation de l’entreprise</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>formats de relevés</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>formats des fichiers d’opérations</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Vos modifications n’ont pas pu être enregistrées</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Changer quand même abandonne les modifications non enregistrées. Annuler garde ces livres ouverts, pour réessayer ou exporter une copie.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Changer quand même</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ vous attend</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve</source>
        <translation>
            <numerusform>%ld modification à approuver</numerusform>
            <numerusform>%ld modifications à approuver</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ vous attend : %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ vous attend : %ld modifications</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ a proposé une configuration pour %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ a fait %ld modifications</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@ : %@</translation>
    </message>
    <message>
        <source>%@; %@</source>
        <translation>%@ ; %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Examiner</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts</source>
        <translation>
            <numerusform>%ld compte</numerusform>
            <numerusform>%ld comptes</numerusform>
        </translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Soldes d’ouverture · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Soldes d’ouverture</translation>
    </message>
    <message numerus="yes">
        <source>%ld contacts</source>
        <translation>
            <numerusform>%ld contact</numerusform>
            <numerusform>%ld contacts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld tax codes</source>
        <translation>
            <numerusform>%ld code de taxe</numerusform>
            <numerusform>%ld codes de taxe</numerusform>
        </translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Profil de l’entreprise</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ est rapproché dans un rapprochement bancaire terminé. Rouvrez d’abord ce rapprochement.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agent a modifié %@ pendant votre saisie. Votre version a été conservée ; la modification de l’agent figure dans le journal d’activité.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Les débits (%@) et les crédits (%@) doivent être égaux.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Les comptes sont clôturés jusqu’au %@. Choisissez une date ultérieure.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Il n’y a pas de taux %@ pour le %@. Ajoutez-en un dans Réglages → Devises, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Échec de l’enregistrement · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>« %@ » annulé</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Comptabilité</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Activité</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Balance âgée</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analyses</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Factures fournisseurs</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Flux de trésorerie</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Plan comptable</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contacts</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Grand livre</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Aperçus</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Plus/moins-values</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Placements</translation>
    </message>
    <message>
        <source>Investments [account group]</source>
        <translation>Immobilisations financières</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Factures</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Vue d’ensemble</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificateur</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Compte de résultat</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Rapprochement</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Récurrents</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Rapports</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message numerus="yes">
        <source>%ld exchange rates</source>
        <translation>
            <numerusform>%ld taux de change</numerusform>
            <numerusform>%ld taux de change</numerusform>
        </translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Impossible d’approuver la modification</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Les livres ont changé depuis la demande ; refusez-la et redemandez.</translation>
    </message>
    <message numerus="yes">
        <source>Approved %ld changes</source>
        <translation>
            <numerusform>%ld modification approuvée</numerusform>
            <numerusform>%ld modifications approuvées</numerusform>
        </translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Impossible d’appliquer la configuration</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Configuration de %@ appliquée</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ est prêt en brouillon</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Impossible de supprimer le brouillon</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Impossible de créer la facture</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Impossible de créer les écritures récurrentes</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Rien à échéance</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Tous les éléments récurrents sont à jour jusqu’au %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Brouillons à vérifier : %ld. Enregistrés automatiquement : %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Factures créées : %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Factures fournisseurs créées : %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Écritures créées : %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>Impossible de comptabiliser %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Livres Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Impossible de le placer dans la corbeille</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>« %@ » placé dans la corbeille</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Afficher la corbeille</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Cet ordinateur n’a pas de corbeille pour cet utilisateur : le dossier de données est inconnu.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>Le dossier de la corbeille n’a pas pu être créé dans « %@ ».</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Impossible de créer les livres d’exemple</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Créer un espace de travail</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Impossible de créer l’espace de travail</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importer et fusionner</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Éléments ajoutés : %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Déjà dans vos livres : %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Différents de votre copie (votre version a été conservée) : %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>« %@ » importé</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Impossible d’importer ce fichier</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Exporter une copie</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Échec de l’exportation</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Supprimer le brouillon %@ ?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Vous pouvez l’annuler depuis Activité.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Tout annuler (%ld) ?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Chaque enregistrement touché par ces modifications redevient comme avant, chacun comme une modification que vous pouvez rétablir.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Tout annuler</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Vous</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ a fait cette modification le %@. L’annuler remet chaque enregistrement comme avant, en une nouvelle modification que vous pouvez rétablir.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Enregistrements concernés : %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Les modifications ultérieures des mêmes enregistrements sont écrasées.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>Annuler « %@ » ?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Annuler quand même</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Annuler la modification</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Retirer %@ ?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>L’annuler le retire complètement des livres. Pour en garder une trace, contrepassez-le plutôt.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Contrepasser plutôt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Taxes</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Balance générale</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espace de travail</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Aujourd’hui</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Cette semaine</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semaine dernière</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Le mois dernier</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Ce trimestre</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Le trimestre dernier</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Cette année</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>L’année dernière</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Depuis le début de l’année</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 derniers mois</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Fin du mois dernier</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Fin du trimestre dernier</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Fin de l’année dernière</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Fin de cette année</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Période personnalisée</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Comptes clôturés sur toute cette période</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Rien ne change tant que la période n’est pas valide ; la page garde la dernière période correcte.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Dettes</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Capitaux propres</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Charges</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Autres comptes</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>Dans ces comptes</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Courantes</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Toutes les devises</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Couleur personnalisée</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Prélever une couleur à l’écran</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Récentes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Aide pour cet écran</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Vous attend : %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Rien ne vous attend</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Ouvrir le panneau IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Aucun résultat</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Suggestions</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Ou saisissez le vôtre dans le champ.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 est rapproché dans un rapprochement bancaire terminé. Rouvrez d’abord ce rapprochement.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agent a modifié %1 pendant votre saisie. Votre version a été conservée ; la modification de l’agent figure dans le journal d’activité.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Les débits (%1) et les crédits (%2) doivent être égaux.</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Échec de l’enregistrement · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Les comptes sont clôturés jusqu’au %1. Choisissez une date ultérieure.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Il n’y a pas de taux %1 pour %2. Ajoutez-en un dans Réglages → Devises, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>« %1 » annulé</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ peut se connecter. Demandez-lui de réessayer.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ veut se connecter à Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ veut créer un espace de travail</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ ne pourra pas se connecter</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Un programme de cet ordinateur demande à travailler dans vos livres. Autorisez-le seulement si vous venez de le configurer.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Un jeu de livres distinct, enregistré dans un fichier .kelvo de votre choix.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>Les apps d’IA continuent de travailler avec l’accès que vous leur avez donné dans Agents IA.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Autoriser</translation>
    </message>
    <message numerus="yes">
        <source>Also move its %ld backups to the Trash</source>
        <translation>
            <numerusform>Placer aussi sa sauvegarde dans la corbeille</numerusform>
            <numerusform>Placer aussi ses %ld sauvegardes dans la corbeille</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Un autre programme utilise déjà ce nom. Autorisez celui-ci seulement si vous venez de le configurer.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>App</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Demander à l’IA</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Demander à l’agent : « %@ »</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Langue des livres</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Début de la comptabilité</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nom de l’entreprise</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Achat, vente, revenu ou frais</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Peut</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>Modifier dans Réglages → Agents IA</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Choisir un logo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Choisir une image…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Clôturer les livres</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>Fermer le panneau IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>Clôturer les livres jusqu’au %@ ?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>Impossible de clôturer les livres</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>Impossible d’enregistrer votre réponse</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Créer un espace de travail</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Créer un espace de travail…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>« %@ » créé pour %@</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>Ne pas autoriser</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Une comptabilité en partie double qui reste sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Faites glisser pour redimensionner · double-cliquez pour réinitialiser</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Début de l’exercice</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Replié</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Indépendant</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Masquer %@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Il est ajouté à votre liste d’espaces de travail. L’agent pourra y travailler avec les droits définis dans Réglages → Agents IA.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Livres Kelvo</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo est verrouillé</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Type d’activité</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Mot de passe de session</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Placer dans la corbeille</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Placer dans la corbeille…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Placer « %@ » dans la corbeille ?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Noms des comptes et codes de taxe de départ, et langue par défaut des factures. L’app garde sa propre langue, et vous pourrez tout renommer plus tard.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Naviguer</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>Nouveau en comptabilité ?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Nouvel espace de travail</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Pas maintenant</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Non enregistré sur le disque</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Non enregistré · exemple</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Non signé</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>Rien ne pourra être ajouté ou modifié à cette date ou avant, jusqu’à la réouverture dans Réglages. Les mois rapprochés et payés sont un bon point de clôture.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Ouvrir un espace de travail</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>Ouverture de %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Programme</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Taux (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>Lire « La partie double en cinq minutes »</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Enregistrer une opération sur %@</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Retirer l’image</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Devise de présentation</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated the day before the books start. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Les rapports, budgets et objectifs utilisent la devise de présentation ; les comptes peuvent en tenir d’autres. Les soldes d’ouverture sont datés de la veille du début de la comptabilité. Vous ajouterez votre adresse et votre numéro fiscal dans la liste de configuration.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Taxe sur les ventes</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Livres d’exemple</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Enregistré sous</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Enregistré · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Enregistrement…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Recherche et commandes (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Rechercher, lancer une commande ou demander à l’IA…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Services</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Réglages → Confidentialité et sécurité</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>Afficher %@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Signé par</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Commencer petit</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Créer les vôtres</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Plan comptable de départ</translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>
            <numerusform>Commence avec %ld compte et aucun code de taxe. Modifiez-le plus tard dans Plan comptable.</numerusform>
            <numerusform>Commence avec %ld comptes et aucun code de taxe. Modifiez-les plus tard dans Plan comptable.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>
            <numerusform>Commence avec %ld compte et les codes de taxe %@. Modifiez-les plus tard.</numerusform>
            <numerusform>Commence avec %ld comptes et les codes de taxe %@. Modifiez-les plus tard.</numerusform>
        </translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Changer d’espace de travail</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Taxe sur les ventes</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>Ce mot de passe est incorrect. Réessayez.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Cet élément n’est plus dans les livres, son éditeur a donc été fermé.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>Le chat IA n’est pas encore disponible dans cette version ; la question n’a pas été envoyée.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>Le chat IA n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>Le fichier va dans la corbeille. Vous pouvez le restaurer depuis le gestionnaire de fichiers tant que vous ne l’avez pas vidée. Les agents ne peuvent jamais supprimer d’espace de travail.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Cet éditeur n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Cet écran n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Cette version ne peut pas encore vérifier votre mot de passe, elle ne peut donc pas déverrouiller.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Saisissez %@ pour confirmer</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Saisissez le mot de passe de votre session sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Déverrouiller</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>TVA · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Bienvenue dans Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>Ce que Réglages → Agents IA autorise, dans chaque espace de travail de votre liste</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>Ce que Réglages → Agents IA autorise, dans l’espace de travail ouvert dans Kelvo</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Espaces de travail</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Vos livres sont enregistrés sur cet ordinateur uniquement</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>La question est posée une fois par programme. Si un autre programme utilise le même nom, Kelvo redemande.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>p. ex. Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>« %@ » n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Compte de trésorerie</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Renommer le groupe</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Élément récurrent</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Code de taxe</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Document</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Enregistrer un paiement</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Enregistrer un remboursement</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Enregistrer un paiement de taxe</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Enregistrer un remboursement de taxe</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Marquer comme déposée</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Modification du scénario</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Budget</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Importer un relevé bancaire</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Proposition de configuration</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Relevé client</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Mettre à jour les cours</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Importer des opérations</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Annuler l’écriture</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>Fournisseur d’IA</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Modifications en attente</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Valeur de l’entreprise</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Réglages des placements</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agence, studio, conseil</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Boutique, e-commerce, gros</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Une personne, travail pour des clients</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Seulement ce dont Kelvo a besoin ; ajoutez le reste au fur et à mesure</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Sans taxe</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>p. ex. 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>p. ex. 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Comptes et contacts</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Factures et factures fournisseurs</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Nouvelle opération</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Nouvelle facture</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Nouvelle facture fournisseur</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Nouvel élément récurrent</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Nouveau compte</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Nouveau contact</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Créer les brouillons dus</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Importer un relevé bancaire…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Nouvelle position</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Enregistrer une opération</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Importer les opérations d’un courtier…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Sauvegarder maintenant</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Exporter une copie…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Créer mes livres</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Nommez votre entreprise, choisissez un plan comptable et votre devise. Environ deux minutes.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Explorer l’exemple</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, un studio de design avec deux ans de comptes. Rien de ce que vous y faites ne touche les vôtres.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Ouvrir un fichier…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>Un fichier .kelvo issu d’une sauvegarde, de votre comptable ou d’un autre ordinateur.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Nouvel espace de travail…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Ouvrir…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Ouvrir les livres d’exemple</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Profil de l’entreprise…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>Aucun résultat pour « %@ »</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>SUGGESTIONS</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Aucun groupe</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Trouver ou créer un groupe</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Créer le groupe « %@ »</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Aucun groupe pour ce type pour l’instant. Saisissez un nom pour en créer un.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Seuls les groupes du type de ce compte sont listés.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>Votre mot de passe n’a pas pu être vérifié : %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Remise</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Échéance %ld sur %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ détient %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ dans %@</translation>
    </message>
    <message>
        <source>%@ in %@ [an amount in a month]</source>
        <translation>%@ en %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ n’est lié à aucune facture fournisseur</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ n’est lié à aucune facture</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>Le relevé du %@ indiquait %@ · rapproché</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, elle reste donc.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>
            <numerusform>%ld compte correspond à « %@ » dans son nom, code ou groupe.</numerusform>
            <numerusform>%ld comptes correspondent à « %@ » dans leur nom, code ou groupe.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld archivés masqués</translation>
    </message>
    <message numerus="yes">
        <source>%ld characters</source>
        <translation>
            <numerusform>%ld caractère</numerusform>
            <numerusform>%ld caractères</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries</source>
        <translation>
            <numerusform>%ld écriture</numerusform>
            <numerusform>%ld écritures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>
            <numerusform>%ld écriture l’utilise, le type reste donc %@.</numerusform>
            <numerusform>%ld écritures l’utilisent, le type reste donc %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld groups</source>
        <translation>
            <numerusform>%ld groupe</numerusform>
            <numerusform>%ld groupes</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld sur %ld affichés</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld archivés</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Un compte bancaire, de caisse ou de carte apparaît dans Banque et peut être rapproché.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Des comptes de cinq types, regroupés comme la plupart des entreprises présentent leurs rapports. Renommez, ajoutez ou archivez des comptes au fil de l’eau ; les soldes se remplissent à mesure que vous saisissez des opérations, des factures et des factures fournisseurs.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Ajouter le compte</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Ajouter un compte ici</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Ajoutez un autre compte bancaire pour le libérer.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Archiver</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>Archiver %@ ?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Archivé</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>Les comptes archivés sont aussi cherchés quand « Afficher les archivés » est activé.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>Les comptes archivés sont aussi cherchés.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Archivé · masqué des listes et des sélecteurs. Rien de nouveau ne peut y être passé.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Archiver…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Actif = Dettes + Capitaux propres + Produits − charges</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>L’actif n’est pas égal à Dettes + Capitaux propres + Produits − charges. Une écriture passée n’est pas équilibrée.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Équilibré</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Compte bancaire</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Les comptes bancaires, de caisse et de carte sont des actifs ou des dettes : choisissez Actif ou Dette pour en marquer un.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>Les factures fournisseurs passent sur ce compte ce que vous devez aux fournisseurs.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Compte de caisse</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Choisissez d’abord un autre compte pour ce rôle dans sa fiche.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Copier le code</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>Impossible de supprimer le compte</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>Impossible de retirer le groupe</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>Impossible d’enregistrer le compte</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Crédit</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Devises</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>Supprimer %@ ?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Supprimer…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Masquer</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>Ne correspond pas aux factures fournisseurs ouvertes</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>Ne correspond pas aux factures ouvertes</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Années antérieures</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Gagné en %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Gagné depuis le %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Résultats des années antérieures · non passés</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Modifier le compte</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Gains et pertes de change</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Charge</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Les gains et pertes de change sont comptabilisés ici.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Actions du groupe</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Masquer inutilisés</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Produits − charges</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>Les factures passent sur ce compte ce que les clients vous doivent.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Il apparaît dans votre plan comptable, vos sélecteurs et vos rapports.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>Il n’a aucune écriture, rien d’autre ne change donc. Vous pouvez annuler depuis Activité.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>Il n’a aucune écriture.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Il quitte les listes et les sélecteurs, et plus rien ne peut y être passé. Son historique reste dans les livres et chaque rapport, et Restaurer le ramène.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>
            <numerusform>Son compte reste et sort du groupe. Rien ne change dans les livres.</numerusform>
            <numerusform>Ses %ld comptes restent et sortent du groupe. Rien ne change dans les livres.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>
            <numerusform>Son écriture et %2$@ comptent toujours dans %3$@ et chaque rapport.</numerusform>
            <numerusform>Ses %ld écritures et %@ comptent toujours dans %@ et chaque rapport.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>Son compte reste et sort du groupe. Rien ne change dans les livres.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>Son solde de %@ compte toujours dans les totaux.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>Son écriture et %@ comptent toujours dans %@ et chaque rapport.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>C’est votre seul compte bancaire : Banque et les opérations en ont donc besoin.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Dernière écriture</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Dernier rapprochement</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Découvrir le plan</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Dette</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Liste</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Verrouillé tant qu’il assure ce rôle.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Fusionner dans…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>La plupart des comptes en utilisent une. Un portefeuille multidevise peut en contenir plusieurs.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Nommez-le pour l’ajouter</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Le nom, le code et le groupe ont été cherchés.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Jamais rapproché</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Nouveau compte dans %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Prochain libre</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Aucune écriture n’utilise encore ce compte, il peut donc être supprimé.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Aucune écriture pour l’instant</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Personne n’a encore utilisé ce compte, il peut donc être supprimé depuis le menu ….</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Personne n’a encore utilisé ce compte. Il assure un rôle pour l’application, il reste donc.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Aucune définie : il passe en %@, la devise des livres.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Solde normal</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Pas encore</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Rien n’est encore passé, tous les comptes sont donc inutilisés.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Rien à afficher</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Écart de %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Seul compte bancaire</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Ouvrir dans le grand livre</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Choisissez-en un, ou saisissez un nom pour le créer.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Précédent</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Bénéfice des exercices antérieurs. Produits et charges repartent à zéro à chaque exercice, cette ligne garde donc les livres équilibrés. Rien n’est passé.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Rapprocher</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Retirer le groupe</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Retirer le groupe…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>Retirer le groupe « %@ » ?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Renommer le groupe…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Rechercher un nom, code ou groupe</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>Recherche dans les noms, codes et noms de groupe</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Afficher les archivés</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Afficher les comptes archivés</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Apparaît dans Banque et peut être rapproché.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Dépensé en %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Dépensé depuis le %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Utilisé par</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Utilisé par les factures fournisseurs</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Utilisé par les factures</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Vous pouvez le renommer, mais il ne peut pas être supprimé, archivé ni changer de type tant qu’il assure ce rôle.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>Votre plan comptable de départ</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>p. ex. Abonnements logiciels</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>depuis le menu du groupe</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>le nom du groupe correspond</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>créditeur</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>dernière le %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>aucune écriture</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>rien depuis %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>une écriture</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>dû</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>affiché tant qu’il est ouvert</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Tous les comptes ici sont inutilisés. Désactivez « Masquer inutilisés » pour les voir.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ existe déjà dans %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ disparaît et ses comptes gardent leurs codes, noms et historique. Rien ne change dans les livres.</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts in %@</source>
        <translation>
            <numerusform>%ld compte dans %@</numerusform>
            <numerusform>%ld comptes dans %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Choisir un groupe</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>Impossible de fusionner les groupes</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>Impossible de renommer le groupe</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Dans</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Fusionner</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>Fusionner %@ dans…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Fusionner dans %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>Rien ne change dans les livres.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Seuls les groupes de %@ sont listés.</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld accounts.</source>
        <translation>
            <numerusform>La renomme sur son compte.</numerusform>
            <numerusform>La renomme sur ses %ld comptes.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>La renomme sur son compte.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>Il n’y a aucun autre groupe dans %@ pour fusionner. Renommez-le pour en créer un.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Brouillon</translation>
    </message>
    <message numerus="yes">
        <source>%ld pages</source>
        <translation>
            <numerusform>%ld page</numerusform>
            <numerusform>%ld pages</numerusform>
        </translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Facture complète</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Demande de paiement · échéance %ld sur %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Exporter en PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>N’est plus dans les livres</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Ce document a été supprimé ou annulé.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>Impossible de créer l’aperçu</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Essayez plutôt Exporter en PDF.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>Échec de l’export</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>Protéger le PDF par mot de passe</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Il ne s’ouvre qu’avec le mot de passe. Envoyez le mot de passe à part, par message ou par appel.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Suggérer</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Utilisez au moins 6 caractères.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Utilisez au moins 6 caractères pour le mot de passe, ou décochez Protéger le PDF par mot de passe.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Exactement l’aspect du PDF</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Ajuster la page ou l’afficher à 100 %</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld facture fournisseur est encore ouverte (%@) sur %@.</numerusform>
            <numerusform>%ld factures fournisseurs sont encore ouvertes (%@) sur %@.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>
            <numerusform>%ld facture est encore ouverte (%@) sur %@.</numerusform>
            <numerusform>%ld factures sont encore ouvertes (%@) sur %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 facture fournisseur est encore ouverte (%@) sur %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 facture est encore ouverte (%@) sur %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Les factures fournisseurs déjà émises continuent de se régler sur %@ : leurs paiements, remboursements et avoirs soldent le compte sur lequel elles ont été émises.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Choisir un compte</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>Impossible de changer de compte</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>Désormais, chaque nouvelle facture fournisseur passe ce que vous devez sur %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>Désormais, chaque nouvelle facture passe ce que doit le client sur %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>Désormais, les gains et pertes de change sont comptabilisés sur %@.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Confier ce rôle à</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Les factures déjà émises continuent de se régler sur %@ : leurs paiements, remboursements et avoirs soldent le compte sur lequel elles ont été émises.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Aucun autre compte ne peut encore assurer ce rôle : ajoutez-en d’abord un du même type.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Actuel</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Les écritures passées ne bougent pas : %@ garde ses %@ et son historique.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Changer…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>Elles y sont réglées, les deux comptes en portent donc un moment ; la balance âgée et le contrôle du panneau les additionnent.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>Utiliser %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>Utiliser %@ pour les factures fournisseurs</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>Utiliser %@ pour les factures fournisseurs ?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>Utiliser %@ pour les gains et pertes de change ?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>Utiliser %@ pour les factures</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>Utiliser %@ pour les factures ?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Vous pouvez revenir en arrière ici à tout moment.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo souhaite %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Saisissez le mot de passe de votre session pour l’autoriser.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · aucun taux</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Soldes</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Activité récente</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>en %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>taux</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ fixe les séparateurs de toutes ses factures : cette facture en %@ s’écrit donc %@, et non %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Cette facture est en %@ et en %@ : les montants s’écrivent donc %@.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Vos livres restent en %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>Comment les montants s’écrivent sur cette facture</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ sur %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Accepté par</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Titulaire du compte</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Numéro de compte</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Montant dû</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>Montant dû maintenant</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Montant en lettres</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Montant payé</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>À l’attention de %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Solde dû</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Banque</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Les coordonnées bancaires s’impriment une fois la facture émise.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Facture fournisseur</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Facture fournisseur de %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Facturée en totalité le %@, payée en plusieurs fois</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Facturé à</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Agence, SWIFT ou IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>À reporter</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Total du contrat</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Avoir</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Total de l’avoir</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Avoir</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Date, nom et signature</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Détails</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Rem.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Brouillon · pas encore émis, ne pas payer.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Pour</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Copie interne</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Copie interne de la facture fournisseur.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Facture</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Facture %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Total de la facture</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Émise le</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Reste après celle-ci</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Reste à payer</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Prochain paiement</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>Aucun compte bancaire en %@ n’est configuré. Demandez les coordonnées de paiement à %@.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Pas encore payée</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Plus rien à payer</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Numéro attribué à l’émission</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Payée</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Payée en totalité le %@. Merci !</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Déjà payé</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Payée en partie</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Payer à</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Paiement par virement bancaire</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Échéancier</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Demande de paiement</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Les paiements vont d’abord à l’échéance la plus ancienne.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>Des questions ? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>Reçu %@ sur %@ · le %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Référence</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Remboursement dû</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Envoyée le</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Cachet et signature</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Sous-total · remises incluses</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>N° fiscal %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>N° d’immatriculation %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Conditions</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld paiements</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld paiements, facturés en totalité</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Merci de votre confiance.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Cet avoir</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Cet avoir réduit la facture %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Cette facture a été annulée. Ne la payez pas.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Ce paiement solde la facture %@.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Cette demande</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Ensuite</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Total (%@)</source>
        <translation>Total (%@)</translation>
    </message>
    <message>
        <source>Total due now</source>
        <translation>Total dû maintenant</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Prix unitaire</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Impayée</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Valable jusqu’au</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Avoir fournisseur</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>suite</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>copie interne</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>échéance %ld sur %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Les écritures passées directement sur ce compte n’appartiennent à aucune facture fournisseur et n’apparaissent donc jamais comme à payer.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Les écritures passées directement sur ce compte n’appartiennent à aucune facture, personne n’est donc invité à les payer. Utilisez une facture ou passez-les ailleurs.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>Dans les livres</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Correspond aux factures fournisseurs ouvertes</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Correspond aux factures ouvertes</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Non lié à un document</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Factures fournisseurs ouvertes</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Factures ouvertes</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Imprimée en %@ et en %@ pour %@. Les écrans de l’app gardent %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Avant le début de votre comptabilité</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Cliquez pour ouvrir le grand livre</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Solde de fin de mois</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Total mensuel</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>début de la comptabilité le %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ n’a pas encore commencé. Les lignes datées de cette période apparaîtront ici dès leur comptabilisation.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Livres clôturés jusqu’au %@ · les lignes ci-dessus ne peuvent plus changer</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Solde de clôture · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Exercice %@ · Réglages › Exercice et clôture</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Nouvel exercice · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Nouvel exercice · %@ · le solde repart de 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>Aucune ligne en %@. Le solde n’a pas bougé.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Solde d’ouverture · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Bénéfice de l’exercice clos le %@ · ajouté le %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Depuis le début de l’exercice · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Bénéfice de tous les exercices avant le %@, calculé à partir des produits et des charges · inclus dans l’ouverture</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>L’exercice des livres est réglé pour commencer au mois %ld, qui n’existe pas : les dates proposées comptent donc l’année à partir de %@.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Marque</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>Échec du changement de marque</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>Échec du changement de langue</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Celle du client · %@</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agent</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Demander à l’agent</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Exporter une copie…</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Aide pour cet écran</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Masquer la barre latérale</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Importer et fusionner…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Importer un relevé bancaire…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Aide de Kelvo</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Nouvelle opération…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Nouvel espace de travail…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Ouvrir de nouveaux livres d’exemple</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Rétablir : %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Recherche et commandes…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Réglages…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Afficher la barre latérale</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Changer d’espace de travail…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Annuler : %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>%@ created “%@”</source>
        <translation>%@ a créé « %@ »</translation>
    </message>
    <message>
        <source>%@ per 1 %@</source>
        <translation>%@ pour 1 %@</translation>
    </message>
    <message>
        <source>%@ proposes a setup for %@</source>
        <translation>%@ propose une configuration pour %@</translation>
    </message>
    <message>
        <source>%@ rate on %@</source>
        <translation>Taux %@ au %@</translation>
    </message>
    <message>
        <source>1 problem to fix</source>
        <translation>1 problème à corriger</translation>
    </message>
    <message>
        <source>Accounts</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Accounts [money accounts]</source>
        <translation>Comptes</translation>
    </message>
    <message>
        <source>Accounts &amp; settings</source>
        <translation>Comptes et réglages</translation>
    </message>
    <message>
        <source>Accounts, entries, reports, activity, contacts</source>
        <translation>Comptes, écritures, rapports, activité, contacts</translation>
    </message>
    <message>
        <source>Add and change brands; delete only brands without invoices</source>
        <translation>Ajouter et modifier des marques ; supprimer uniquement les marques sans factures</translation>
    </message>
    <message>
        <source>Add and edit customers and vendors</source>
        <translation>Ajouter et modifier des clients et des fournisseurs</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>Agents are waiting for you</source>
        <translation>Des agents vous attendent</translation>
    </message>
    <message>
        <source>An agent</source>
        <translation>Un agent</translation>
    </message>
    <message>
        <source>Apply setup</source>
        <translation>Appliquer la configuration</translation>
    </message>
    <message>
        <source>Approve</source>
        <translation>Approuver</translation>
    </message>
    <message>
        <source>Approve all (%ld)</source>
        <translation>Tout approuver (%ld)</translation>
    </message>
    <message>
        <source>Balanced · Apply will post one opening entry dated %@</source>
        <translation>Équilibré · Appliquer passera une écriture d’ouverture datée du %@</translation>
    </message>
    <message>
        <source>Balances on %@ · the books start %@</source>
        <translation>Soldes au %@ · début de la comptabilité le %@</translation>
    </message>
    <message>
        <source>Brands</source>
        <translation>Marques</translation>
    </message>
    <message>
        <source>Changed</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Chart of accounts, opening balances, tax codes, business details</source>
        <translation>Plan comptable, soldes d’ouverture, codes de taxe, coordonnées de l’entreprise</translation>
    </message>
    <message>
        <source>Create, edit, issue, credit and void them; payments and refunds</source>
        <translation>Les créer, modifier, émettre, créditer et annuler ; paiements et remboursements</translation>
    </message>
    <message>
        <source>Decline</source>
        <translation>Refuser</translation>
    </message>
    <message numerus="yes">
        <source>Decline %ld changes?</source>
        <translation>
            <numerusform>Refuser %ld modification ?</numerusform>
            <numerusform>Refuser %ld modifications ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Decline all</source>
        <translation>Tout refuser</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Discard the setup from %@?</source>
        <translation>Écarter la configuration de %@ ?</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Holdings, trades, prices and month-end revaluation</source>
        <translation>Positions, opérations, cours et réévaluation de fin de mois</translation>
    </message>
    <message>
        <source>Income tax rate</source>
        <translation>Taux d’impôt sur le revenu</translation>
    </message>
    <message>
        <source>Invoice language</source>
        <translation>Langue des factures</translation>
    </message>
    <message>
        <source>Kept</source>
        <translation>Conservé</translation>
    </message>
    <message>
        <source>Legal name</source>
        <translation>Raison sociale</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>New account %@ needs a name and a type (asset, liability, equity, income or expense).</source>
        <translation>Le nouveau compte %@ doit avoir un nom et un type (actif, dette, capitaux propres, produit ou charge).</translation>
    </message>
    <message>
        <source>New value</source>
        <translation>Nouvelle valeur</translation>
    </message>
    <message>
        <source>No %@ rate for %@. Add one to rates or give the line a rate.</source>
        <translation>Aucun taux %@ pour le %@. Ajoutez-en un aux taux ou donnez un taux à la ligne.</translation>
    </message>
    <message>
        <source>No account with code %@, and the proposal doesn’t add one.</source>
        <translation>Aucun compte avec le numéro %@, et la proposition n’en ajoute pas.</translation>
    </message>
    <message>
        <source>Nothing in it is applied. %@ is told it was discarded. Your files stay; you can hand them over again.</source>
        <translation>Rien n’en est appliqué. %@ apprend qu’elle a été écartée. Vos fichiers restent ; vous pourrez les transmettre à nouveau.</translation>
    </message>
    <message>
        <source>Nothing in them is made. The agents are told they were declined.</source>
        <translation>Rien n’en est fait. Les agents apprennent qu’elles ont été refusées.</translation>
    </message>
    <message>
        <source>Nothing is waiting.</source>
        <translation>Rien n’attend.</translation>
    </message>
    <message>
        <source>Opening balances are dated</source>
        <translation>Soldes d’ouverture datés du</translation>
    </message>
    <message>
        <source>Opening balances need a date: the day before the books start.</source>
        <translation>Les soldes d’ouverture ont besoin d’une date : la veille du début de la comptabilité.</translation>
    </message>
    <message>
        <source>Opening balances on %@ are in a closed period (closed through %@).</source>
        <translation>Les soldes d’ouverture au %@ tombent dans une période clôturée (clôturée au %@).</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ are dated on or before it.</source>
        <translation>Les soldes d’ouverture au %@ doivent précéder toutes les autres écritures, mais %@ sont datées de ce jour ou d’avant.</translation>
    </message>
    <message>
        <source>Opening balances on %@ must come before every other entry, but %@ is dated on or before it.</source>
        <translation>Les soldes d’ouverture au %@ doivent précéder toutes les autres écritures, mais %@ est datée de ce jour ou d’avant.</translation>
    </message>
    <message>
        <source>Other accounts already in the books stay as they are: %ld.</source>
        <translation>Les autres comptes déjà présents restent tels quels : %ld.</translation>
    </message>
    <message>
        <source>Phone</source>
        <translation>Téléphone</translation>
    </message>
    <message>
        <source>Planning</source>
        <translation>Planification</translation>
    </message>
    <message>
        <source>Preview · nothing is recorded until you apply. Applying makes one change, marked as %@’s, that you can undo from Activity.</source>
        <translation>Aperçu · rien n’est enregistré tant que vous n’appliquez pas. Appliquer fait une seule modification, marquée comme celle de %@, que vous pouvez annuler depuis Activité.</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profil</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Read books &amp; reports</source>
        <translation>Lire les comptes et les rapports</translation>
    </message>
    <message>
        <source>Record and import transactions, categories, rates, rules</source>
        <translation>Enregistrer et importer des opérations, catégories, taux, règles</translation>
    </message>
    <message>
        <source>Record, edit, post and void entries</source>
        <translation>Enregistrer, modifier, passer et annuler des écritures</translation>
    </message>
    <message>
        <source>Recurring items, budgets, goals and scenarios</source>
        <translation>Éléments récurrents, budgets, objectifs et scénarios</translation>
    </message>
    <message>
        <source>Registration number</source>
        <translation>Numéro d’immatriculation</translation>
    </message>
    <message>
        <source>Renamed</source>
        <translation>Renommé</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Réglage</translation>
    </message>
    <message>
        <source>Tax &amp; settings</source>
        <translation>Taxes et réglages</translation>
    </message>
    <message>
        <source>Tax ID</source>
        <translation>Numéro fiscal</translation>
    </message>
    <message>
        <source>Tax code %@ needs a liability account for the tax (payable_account_code).</source>
        <translation>Le code de taxe %@ a besoin d’un compte de dettes pour la taxe (payable_account_code).</translation>
    </message>
    <message>
        <source>The balances were %@ short on the credit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Il manquait %@ au crédit dans les soldes, l’écart va donc sur %@. Vérifiez-le avec les chiffres de votre comptable ; vous pourrez le déplacer plus tard par une écriture.</translation>
    </message>
    <message>
        <source>The balances were %@ short on the debit side, so the difference goes to %@. Check it against your accountant’s figures; you can move it later with a journal entry.</source>
        <translation>Il manquait %@ au débit dans les soldes, l’écart va donc sur %@. Vérifiez-le avec les chiffres de votre comptable ; vous pourrez le déplacer plus tard par une écriture.</translation>
    </message>
    <message>
        <source>The fiscal year can’t start in month %ld; use %ld–%ld.</source>
        <translation>L’exercice ne peut pas commencer au mois %ld ; utilisez %ld–%ld.</translation>
    </message>
    <message>
        <source>The proposal couldn’t be checked: ask %@ to send it again.</source>
        <translation>La proposition n’a pas pu être vérifiée : demandez à %@ de l’envoyer à nouveau.</translation>
    </message>
    <message>
        <source>This can’t be applied as it is: %@ Ask %@ to fix it, or discard it.</source>
        <translation>Elle ne peut pas être appliquée telle quelle : %@ Demandez à %@ de la corriger, ou écartez-la.</translation>
    </message>
    <message>
        <source>Tick statement lines against the books; finishing needs Allow</source>
        <translation>Pointer les lignes de relevé avec les comptes ; terminer demande Autoriser</translation>
    </message>
    <message>
        <source>Total · %@</source>
        <translation>Total · %@</translation>
    </message>
    <message>
        <source>Transactions &amp; categories</source>
        <translation>Opérations et catégories</translation>
    </message>
    <message>
        <source>Was %@</source>
        <translation>Avant : %@</translation>
    </message>
    <message>
        <source>Website</source>
        <translation>Site web</translation>
    </message>
    <message>
        <source>You asked to approve these kinds of changes yourself. Each was checked against the books; approving makes it exactly as shown.</source>
        <translation>Vous avez choisi d’approuver vous-même ces types de modifications. Chacune a été vérifiée sur les comptes ; l’approuver la fait exactement comme indiqué.</translation>
    </message>
    <message>
        <source>%@ + %@ interest back · or renew it</source>
        <translation>%@ + %@ d’intérêts récupérés · ou renouvelez-le</translation>
    </message>
    <message>
        <source>%@ / mo</source>
        <translation>%@ / mois</translation>
    </message>
    <message>
        <source>%@ above %@</source>
        <translation>%@ au-dessus de %@</translation>
    </message>
    <message>
        <source>%@ back · or renew it</source>
        <translation>%@ récupérés · ou renouvelez-le</translation>
    </message>
    <message>
        <source>%@ back, with interest</source>
        <translation>%@ récupérés, avec les intérêts</translation>
    </message>
    <message>
        <source>%@ bill due %@</source>
        <translation>Facture fournisseur de %@ due le %@</translation>
    </message>
    <message>
        <source>%@ days</source>
        <translation>%@ jours</translation>
    </message>
    <message>
        <source>%@ down to %@</source>
        <translation>%@ ramené à %@</translation>
    </message>
    <message>
        <source>%@ drafted %@</source>
        <translation>%@ a préparé %@</translation>
    </message>
    <message>
        <source>%@ has no price yet</source>
        <translation>%@ n’a pas encore de cours</translation>
    </message>
    <message>
        <source>%@ in investments</source>
        <translation>%@ en placements</translation>
    </message>
    <message>
        <source>%@ is a draft</source>
        <translation>%@ est un brouillon</translation>
    </message>
    <message>
        <source>%@ is due %@</source>
        <translation>%@ arrive à échéance le %@</translation>
    </message>
    <message>
        <source>%@ is overdue</source>
        <translation>%@ est en retard</translation>
    </message>
    <message>
        <source>%@ matures %@</source>
        <translation>%@ arrive à échéance le %@</translation>
    </message>
    <message>
        <source>%@ monthly recurring revenue</source>
        <translation>%@ de revenu récurrent mensuel</translation>
    </message>
    <message>
        <source>%@ months</source>
        <translation>%@ mois</translation>
    </message>
    <message>
        <source>%@ net income a month</source>
        <translation>%@ de résultat net par mois</translation>
    </message>
    <message>
        <source>%@ of %@</source>
        <translation>%@ sur %@</translation>
    </message>
    <message>
        <source>%@ over budget</source>
        <translation>%@ au-delà du budget</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ dû</translation>
    </message>
    <message>
        <source>%@ owed so far</source>
        <translation>%@ dû à ce jour</translation>
    </message>
    <message>
        <source>%@ pays interest %@</source>
        <translation>%@ verse des intérêts le %@</translation>
    </message>
    <message>
        <source>%@ price is a month old</source>
        <translation>Le cours de %@ date d’un mois</translation>
    </message>
    <message>
        <source>%@ revenue a month</source>
        <translation>%@ de chiffre d’affaires par mois</translation>
    </message>
    <message>
        <source>%@ under %@</source>
        <translation>%@ en dessous de %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps to look over</source>
        <translation>
            <numerusform>%ld modification d’apps d’IA à examiner</numerusform>
            <numerusform>%ld modifications d’apps d’IA à examiner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes to approve or decline</source>
        <translation>
            <numerusform>%ld modification à approuver ou refuser</numerusform>
            <numerusform>%ld modifications à approuver ou refuser</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings at market haven’t been revalued for the month end</source>
        <translation>
            <numerusform>%ld position à la valeur de marché n’a pas été réévaluée à la fin du mois</numerusform>
            <numerusform>%ld positions à la valeur de marché n’ont pas été réévaluées à la fin du mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices overdue</source>
        <translation>
            <numerusform>%ld facture en retard</numerusform>
            <numerusform>%ld factures en retard</numerusform>
        </translation>
    </message>
    <message>
        <source>All clear. Nothing needs you right now.</source>
        <translation>Tout est en ordre. Rien ne requiert votre attention pour l’instant.</translation>
    </message>
    <message>
        <source>Already in your books · each can be undone</source>
        <translation>Déjà dans vos livres · chacune peut être annulée</translation>
    </message>
    <message>
        <source>Cash above %@</source>
        <translation>Trésorerie au-dessus de %@</translation>
    </message>
    <message>
        <source>Cash covers %@ months of costs</source>
        <translation>La trésorerie couvre %@ mois de charges</translation>
    </message>
    <message>
        <source>Cash stays above %@</source>
        <translation>La trésorerie reste au-dessus de %@</translation>
    </message>
    <message>
        <source>Close %@</source>
        <translation>Clôturer %@</translation>
    </message>
    <message>
        <source>Code %@</source>
        <translation>Code %@</translation>
    </message>
    <message>
        <source>Couldn’t revalue the investments</source>
        <translation>Impossible de réévaluer les placements</translation>
    </message>
    <message>
        <source>Customers pay within %@ days</source>
        <translation>Les clients paient sous %@ jours</translation>
    </message>
    <message>
        <source>From AI apps</source>
        <translation>Des apps d’IA</translation>
    </message>
    <message>
        <source>Goal behind</source>
        <translation>Objectif en retard</translation>
    </message>
    <message>
        <source>Guardrail breached</source>
        <translation>Seuil franchi</translation>
    </message>
    <message>
        <source>Its value on Investments and in your reports is out of date</source>
        <translation>Sa valeur dans Placements et dans vos rapports n’est plus à jour</translation>
    </message>
    <message>
        <source>Keep %@ under %@ a month</source>
        <translation>Garder %@ sous %@ par mois</translation>
    </message>
    <message>
        <source>Money</source>
        <translation>Argent</translation>
    </message>
    <message>
        <source>No changes yet</source>
        <translation>Aucune modification pour l’instant</translation>
    </message>
    <message>
        <source>Notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>Open Kelvo to confirm it. %@</source>
        <translation>Ouvrez Kelvo pour la confirmer. %@</translation>
    </message>
    <message>
        <source>Open Kelvo to make it. %@</source>
        <translation>Ouvrez Kelvo pour la créer. %@</translation>
    </message>
    <message>
        <source>Open all activity</source>
        <translation>Ouvrir toute l’activité</translation>
    </message>
    <message>
        <source>Overdue invoices under %@ of receivables</source>
        <translation>Factures en retard sous %@ des créances</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>Quote %@ expires %@</source>
        <translation>Le devis %@ expire le %@</translation>
    </message>
    <message>
        <source>Reconcile your banks and lock the month. %@</source>
        <translation>Rapprochez vos banques et verrouillez le mois. %@</translation>
    </message>
    <message>
        <source>Recurring entry ready: %@</source>
        <translation>Écriture récurrente prête : %@</translation>
    </message>
    <message>
        <source>Reminder: %@</source>
        <translation>Rappel : %@</translation>
    </message>
    <message>
        <source>Renew it or move the money.</source>
        <translation>Renouvelez-le ou déplacez l’argent.</translation>
    </message>
    <message>
        <source>Repeating bill due: %@</source>
        <translation>Facture fournisseur périodique due : %@</translation>
    </message>
    <message>
        <source>Repeating invoice due: %@</source>
        <translation>Facture périodique due : %@</translation>
    </message>
    <message>
        <source>Revalue</source>
        <translation>Réévaluer</translation>
    </message>
    <message numerus="yes">
        <source>Revalue %ld holdings at %@ market prices?</source>
        <translation>
            <numerusform>Réévaluer %ld position aux cours du %@ ?</numerusform>
            <numerusform>Réévaluer %ld positions aux cours du %@ ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Revalue 1 holding at %@ market prices?</source>
        <translation>Réévaluer 1 position aux cours du %@ ?</translation>
    </message>
    <message>
        <source>Revalue investments for %@</source>
        <translation>Réévaluer les placements de %@</translation>
    </message>
    <message>
        <source>Send a reminder if you need to.</source>
        <translation>Envoyez un rappel si nécessaire.</translation>
    </message>
    <message>
        <source>Tax deadline %@: %@</source>
        <translation>Échéance fiscale %@ : %@</translation>
    </message>
    <message>
        <source>To review</source>
        <translation>À examiner</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Update prices so values and month end stay right.</source>
        <translation>Mettez les cours à jour pour que les valeurs et la clôture du mois restent justes.</translation>
    </message>
    <message>
        <source>spending</source>
        <translation>les dépenses</translation>
    </message>
    <message>
        <source>Needs you</source>
        <translation>Pour vous</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ à %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ n’a pas encore commencé</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ ne contient que %ld écritures annulées. Elles ne comptent pas dans les soldes et restent visibles, barrées, dans Opérations (Afficher les annulées).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ ne contient qu’une écriture annulée. Elle ne compte pas dans les soldes et reste visible, barrée, dans Opérations (Afficher les annulées).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ ne contient que des écritures annulées. Elles restent visibles, barrées, et ne comptent ni dans les totaux ni dans les soldes.</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries match “%@”.</source>
        <translation>
            <numerusform>%ld écriture correspond à « %@ ».</numerusform>
            <numerusform>%ld écritures correspondent à « %@ ».</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld lines</source>
        <translation>
            <numerusform>%ld ligne</numerusform>
            <numerusform>%ld lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld comptes sur %ld correspondent · %ld masqués</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld écritures sur %ld</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld lignes sur %ld correspondent à « %@ »</translation>
    </message>
    <message numerus="yes">
        <source>%ld voided</source>
        <translation>
            <numerusform>%ld annulée</numerusform>
            <numerusform>%ld annulées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries</source>
        <translation>
            <numerusform>%ld écriture annulée</numerusform>
            <numerusform>%ld écritures annulées</numerusform>
        </translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Une recherche parcourt toutes les dates</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Ajouté par</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Ajuster des comptes au débit et au crédit, sans trésorerie</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Tous les comptes</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Compte d’actif · solde normal débiteur</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Les soldes comptent toutes les lignes du compte, correspondantes ou non.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Dépôt bancaire</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Retrait bancaire</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Entre deux de vos comptes</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Livres clôturés jusqu’au %@. Ces lignes ne peuvent plus changer. Pour en corriger une, rouvrez la période dans Réglages › Exercice et clôture, ou passez un ajustement dans un mois ouvert.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Modifié par</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Clôturé</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Clôturé jusqu’au %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Clôture · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>Cr</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Crédits</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Crédits · correspondants</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Débits = crédits</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Débits</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Débits · correspondants</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Écart %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Dt</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>Dt %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Rédigé par %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Les résultats des années antérieures ne sont pas passés : Kelvo les calcule à partir des produits et des charges, comme la balance générale et le bilan, et les ajoute ici à ce compte. Rien ne change dans vos livres.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Modifiée</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Saisie à la main</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Les écritures datées de ce jour ou avant ne peuvent pas être modifiées. Rouvrez dans Réglages.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Compte de capitaux propres · solde normal créditeur</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Compte de charges · solde normal débiteur</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Les comptes de charges repartent de zéro le premier jour de chaque exercice (%@). Les %@ des années antérieures font partie des capitaux propres au bilan, pas de ce solde.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Exporter…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Importée · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Entrées</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Comprend %@ à %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Compte de produits · solde normal créditeur</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Les comptes de produits repartent de zéro le premier jour de chaque exercice (%@). Les %@ des années antérieures font partie des capitaux propres au bilan, pas de ce solde.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Écriture de journal</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Écriture de journal · déplace des montants entre comptes, sans trésorerie</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Lignes de l’écriture</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Écritures</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Compte de dettes · solde normal créditeur</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Lines [count]</source>
        <translation>Lignes</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>Les lignes datées de cette période apparaîtront ici dès leur passation.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Fait par %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Correspond au compte de résultat de %@</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Entrées d’argent</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Sorties d’argent</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Net</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Variation nette</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Aucune écriture</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Aucune opération pour l’instant</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Non équilibré</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>Rien n’a été passé entre le %@ et le %@.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Ouvrir dans le grand livre · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>Ouvrir dans Opérations</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Ouvert depuis le grand livre · %@, %@. Retour y ramène.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Ouverture · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Sorties</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Rapproché</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Enregistrez des entrées et sorties d’argent, ou une écriture de journal, avec Nouvelle opération (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Récurrente · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Vente, paiement reçu ou dépôt</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Rechercher libellé, numéro ou contact</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Rechercher libellé, numéro, contact, compte ou montant</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>Recherche sur toutes les dates</translation>
    </message>
    <message numerus="yes">
        <source>Show %ld more lines</source>
        <translation>
            <numerusform>Afficher %ld ligne de plus</numerusform>
            <numerusform>Afficher %ld lignes de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>Afficher 1 ligne de plus</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Afficher moins de lignes</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Afficher les annulées</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Dépense, paiement de facture fournisseur ou retrait</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Répartie · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>La recherche a parcouru toutes les dates.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>La recherche a parcouru toutes les dates : libellé, numéro, contact, contrepartie et montant.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Total des crédits</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Total des débits</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Virement</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Essayez une autre période, un autre compte ou une autre recherche.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Annuler cette modification de %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Les écritures annulées restent dans les livres, barrées, et ne comptent pas.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Oui · relevé du %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>toutes les lignes</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>détient des %@, affichés en %@ au taux de chaque écriture</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>sur %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>repart de zéro à chaque exercice</translation>
    </message>
    <message>
        <source>%@ back</source>
        <translation>%@ à rembourser</translation>
    </message>
    <message>
        <source>%@ billed</source>
        <translation>%@ facturés</translation>
    </message>
    <message>
        <source>%@ changed while you were editing</source>
        <translation>%@ a changé pendant que vous le modifiiez</translation>
    </message>
    <message>
        <source>%@ due back to you</source>
        <translation>%@ à vous rembourser</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or enter a vendor credit.</source>
        <translation>%@ a des paiements ou des avoirs. Vous pouvez encore modifier les descriptions, les notes et les dates à venir. Pour changer un montant, retirez d’abord le paiement ou saisissez un avoir fournisseur.</translation>
    </message>
    <message>
        <source>%@ has payments or credits. You can still change descriptions, notes and dates to come. To change an amount, remove the payment first or issue a credit note.</source>
        <translation>%@ a des paiements ou des avoirs. Vous pouvez encore modifier les descriptions, les notes et les dates à venir. Pour changer un montant, retirez d’abord le paiement ou émettez un avoir.</translation>
    </message>
    <message>
        <source>%@ is already used</source>
        <translation>%@ est déjà utilisé</translation>
    </message>
    <message>
        <source>%@ is owed %@</source>
        <translation>%@ doit recevoir %@</translation>
    </message>
    <message>
        <source>%@ left</source>
        <translation>%@ restants</translation>
    </message>
    <message>
        <source>%@ left of %@</source>
        <translation>%@ restants sur %@</translation>
    </message>
    <message>
        <source>%@ left to pay</source>
        <translation>%@ à payer</translation>
    </message>
    <message>
        <source>%@ left to pay [money in]</source>
        <translation>%@ à encaisser</translation>
    </message>
    <message>
        <source>%@ more than is owed</source>
        <translation>%@ de plus que le dû</translation>
    </message>
    <message>
        <source>%@ over the total %@</source>
        <translation>%@ au-dessus du total %@</translation>
    </message>
    <message>
        <source>%@ owed back</source>
        <translation>%@ à rembourser</translation>
    </message>
    <message>
        <source>%@ owes you %@: credits came after you had paid in full. Record the refund when it reaches your bank.</source>
        <translation>%@ vous doit %@ : des avoirs sont arrivés après votre paiement intégral. Enregistrez le remboursement quand il arrive sur votre compte.</translation>
    </message>
    <message>
        <source>%@ paid of %@</source>
        <translation>%@ payés sur %@</translation>
    </message>
    <message>
        <source>%@ received of %@</source>
        <translation>%@ reçus sur %@</translation>
    </message>
    <message>
        <source>%@ short of the total %@</source>
        <translation>%@ en dessous du total %@</translation>
    </message>
    <message>
        <source>%@ was already paid, so a refund is now due.</source>
        <translation>%@ était déjà payée, un remboursement est donc dû.</translation>
    </message>
    <message>
        <source>%@ was already paid, so they owe you a refund.</source>
        <translation>%@ était déjà payée, on vous doit donc un remboursement.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills</source>
        <translation>
            <numerusform>%ld facture fournisseur</numerusform>
            <numerusform>%ld factures fournisseurs</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld d</source>
        <translation>%ld j</translation>
    </message>
    <message numerus="yes">
        <source>%ld days</source>
        <translation>
            <numerusform>%ld jour</numerusform>
            <numerusform>%ld jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before</source>
        <translation>
            <numerusform>%ld jour avant</numerusform>
            <numerusform>%ld jours avant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days late</source>
        <translation>
            <numerusform>%ld jour de retard</numerusform>
            <numerusform>%ld jours de retard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days left</source>
        <translation>
            <numerusform>%ld jour restant</numerusform>
            <numerusform>%ld jours restants</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay once issued</source>
        <translation>
            <numerusform>%ld jour pour payer après émission</numerusform>
            <numerusform>%ld jours pour payer après émission</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts</source>
        <translation>
            <numerusform>%ld brouillon</numerusform>
            <numerusform>%ld brouillons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices</source>
        <translation>
            <numerusform>%ld facture</numerusform>
            <numerusform>%ld factures</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld open</source>
        <translation>
            <numerusform>%ld ouverte</numerusform>
            <numerusform>%ld ouvertes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld pages · not saved yet</source>
        <translation>
            <numerusform>%ld page · pas encore enregistré</numerusform>
            <numerusform>%ld pages · pas encore enregistré</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld paid</source>
        <translation>
            <numerusform>%ld payée</numerusform>
            <numerusform>%ld payées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quotes</source>
        <translation>
            <numerusform>%ld devis</numerusform>
            <numerusform>%ld devis</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld terms</source>
        <translation>
            <numerusform>%ld échéance</numerusform>
            <numerusform>%ld échéances</numerusform>
        </translation>
    </message>
    <message>
        <source>10% or 500</source>
        <translation>10 % ou 500</translation>
    </message>
    <message>
        <source>2 weeks</source>
        <translation>2 semaines</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ is due on %@.</source>
        <translation>Petit rappel : la facture %@ de %@ arrive à échéance le %@.</translation>
    </message>
    <message>
        <source>A friendly reminder that invoice %@ for %@ was due on %@.</source>
        <translation>Petit rappel : la facture %@ de %@ était à régler le %@.</translation>
    </message>
    <message>
        <source>A quote is the price you send before the work starts. When the customer says yes, turn it into an invoice in one click.</source>
        <translation>Un devis est le prix que vous envoyez avant de commencer. Quand le client accepte, transformez-le en facture en un clic.</translation>
    </message>
    <message>
        <source>A quote isn’t in your books. When the customer says yes, turn it into an invoice.</source>
        <translation>Un devis n’est pas dans vos comptes. Quand le client accepte, transformez-le en facture.</translation>
    </message>
    <message>
        <source>Accepted</source>
        <translation>Accepté</translation>
    </message>
    <message>
        <source>Accepted this year</source>
        <translation>Acceptés cette année</translation>
    </message>
    <message>
        <source>Accepted · became %@</source>
        <translation>Accepté · devenu %@</translation>
    </message>
    <message>
        <source>Add a line with a price first. The terms split the invoice total, so there’s nothing to split yet.</source>
        <translation>Ajoutez d’abord une ligne avec un prix. Les échéances répartissent le total de la facture : il n’y a encore rien à répartir.</translation>
    </message>
    <message>
        <source>Add discount</source>
        <translation>Ajouter une remise</translation>
    </message>
    <message>
        <source>Add line</source>
        <translation>Ajouter une ligne</translation>
    </message>
    <message>
        <source>Add term</source>
        <translation>Ajouter une échéance</translation>
    </message>
    <message>
        <source>Adds up to %@</source>
        <translation>Total de %@</translation>
    </message>
    <message>
        <source>All [invoices tab]</source>
        <translation>Toutes</translation>
    </message>
    <message>
        <source>All brands</source>
        <translation>Toutes les marques</translation>
    </message>
    <message>
        <source>All customers</source>
        <translation>Tous les clients</translation>
    </message>
    <message>
        <source>All vendors</source>
        <translation>Tous les fournisseurs</translation>
    </message>
    <message>
        <source>Amounts are locked</source>
        <translation>Les montants sont verrouillés</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Awaiting reply</source>
        <translation>En attente de réponse</translation>
    </message>
    <message>
        <source>Awaiting reply · valid until %@ · %@</source>
        <translation>En attente de réponse · valable jusqu’au %@ · %@</translation>
    </message>
    <message>
        <source>Balance %@</source>
        <translation>Solde %@</translation>
    </message>
    <message>
        <source>Bill date</source>
        <translation>Date de la facture</translation>
    </message>
    <message>
        <source>Bill each term on its date</source>
        <translation>Facturer chaque échéance à sa date</translation>
    </message>
    <message>
        <source>Bill the whole amount now</source>
        <translation>Facturer tout le montant maintenant</translation>
    </message>
    <message>
        <source>Billed</source>
        <translation>Facturé</translation>
    </message>
    <message>
        <source>Billed on %@</source>
        <translation>Facturé le %@</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Affirmé</translation>
    </message>
    <message>
        <source>Booked</source>
        <translation>Comptabilisé</translation>
    </message>
    <message>
        <source>Booked to %@</source>
        <translation>Comptabilisé sur %@</translation>
    </message>
    <message>
        <source>Booked when issued (%@)</source>
        <translation>Comptabilisé à l’émission (%@)</translation>
    </message>
    <message>
        <source>Change in Invoice design</source>
        <translation>Modifier dans la présentation des factures</translation>
    </message>
    <message>
        <source>Classic</source>
        <translation>Classique</translation>
    </message>
    <message>
        <source>Clear filters</source>
        <translation>Effacer les filtres</translation>
    </message>
    <message>
        <source>Correct an issued bill</source>
        <translation>Corriger une facture fournisseur saisie</translation>
    </message>
    <message>
        <source>Correct an issued invoice</source>
        <translation>Corriger une facture émise</translation>
    </message>
    <message>
        <source>Couldn’t delete</source>
        <translation>Suppression impossible</translation>
    </message>
    <message>
        <source>Couldn’t issue %@</source>
        <translation>Impossible d’émettre %@</translation>
    </message>
    <message>
        <source>Couldn’t record the payment</source>
        <translation>Impossible d’enregistrer le paiement</translation>
    </message>
    <message>
        <source>Couldn’t record the refund</source>
        <translation>Impossible d’enregistrer le remboursement</translation>
    </message>
    <message>
        <source>Couldn’t remove the payment</source>
        <translation>Impossible de retirer le paiement</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>Enregistrement impossible</translation>
    </message>
    <message>
        <source>Couldn’t save %@</source>
        <translation>Impossible d’enregistrer %@</translation>
    </message>
    <message>
        <source>Couldn’t void %@</source>
        <translation>Impossible d’annuler %@</translation>
    </message>
    <message>
        <source>Create an invoice, issue it to post it to your books, then record payments as they arrive.</source>
        <translation>Créez une facture, émettez-la pour la comptabiliser, puis enregistrez les paiements à leur arrivée.</translation>
    </message>
    <message>
        <source>Create draft</source>
        <translation>Créer un brouillon</translation>
    </message>
    <message>
        <source>Credit date</source>
        <translation>Date de l’avoir</translation>
    </message>
    <message>
        <source>Credit note %@ · %@</source>
        <translation>Avoir %@ · %@</translation>
    </message>
    <message>
        <source>Credit note for</source>
        <translation>Avoir sur</translation>
    </message>
    <message>
        <source>Credit note for %@</source>
        <translation>Avoir sur %@</translation>
    </message>
    <message>
        <source>Credit notes</source>
        <translation>Avoirs</translation>
    </message>
    <message>
        <source>Credit note…</source>
        <translation>Avoir…</translation>
    </message>
    <message>
        <source>Credits %@ · %@</source>
        <translation>Crédite %@ · %@</translation>
    </message>
    <message>
        <source>Credits came after it was paid in full · you owe it back</source>
        <translation>Des avoirs sont arrivés après le paiement intégral · vous devez rembourser</translation>
    </message>
    <message>
        <source>Credits came after the invoice was paid in full. Record the refund when you send the money back.</source>
        <translation>Des avoirs sont arrivés après le paiement intégral de la facture. Enregistrez le remboursement quand vous renvoyez l’argent.</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Devise</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Quotidien</translation>
    </message>
    <message>
        <source>Declined</source>
        <translation>Refusé</translation>
    </message>
    <message>
        <source>Delete draft…</source>
        <translation>Supprimer le brouillon…</translation>
    </message>
    <message>
        <source>Delete quote…</source>
        <translation>Supprimer le devis…</translation>
    </message>
    <message numerus="yes">
        <source>Draft · %ld days to pay once issued</source>
        <translation>
            <numerusform>Brouillon · %ld jour pour payer après émission</numerusform>
            <numerusform>Brouillon · %ld jours pour payer après émission</numerusform>
        </translation>
    </message>
    <message>
        <source>Draft · due %@ once entered</source>
        <translation>Brouillon · échéance le %@ une fois saisie</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you enter it, so nothing is owed yet.</source>
        <translation>Brouillon. Il n’est dans vos comptes qu’une fois saisi : rien n’est encore dû.</translation>
    </message>
    <message>
        <source>Draft. It isn’t in your books until you issue it, so nothing is owed yet.</source>
        <translation>Brouillon. Il n’est dans vos comptes qu’une fois émis : rien n’est encore dû.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you enter it.</source>
        <translation>Rédigé par %@. Il n’est dans vos comptes qu’une fois saisi.</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t sent or in your books until you issue it.</source>
        <translation>Rédigé par %@. Il n’est ni envoyé ni dans vos comptes tant que vous ne l’émettez pas.</translation>
    </message>
    <message>
        <source>Drafts</source>
        <translation>Brouillons</translation>
    </message>
    <message>
        <source>Due back after this</source>
        <translation>Reste à rembourser ensuite</translation>
    </message>
    <message>
        <source>Due date</source>
        <translation>Date d’échéance</translation>
    </message>
    <message>
        <source>Due in</source>
        <translation>Échéance dans</translation>
    </message>
    <message>
        <source>Due in 7 days</source>
        <translation>Échéance sous 7 jours</translation>
    </message>
    <message>
        <source>Due in 7, 15, 30 or 45 days</source>
        <translation>Échéance à 7, 15, 30 ou 45 jours</translation>
    </message>
    <message>
        <source>Due today</source>
        <translation>Échéance aujourd’hui</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Each term is billed on its date: it becomes income and is owed then.</source>
        <translation>Chaque échéance est facturée à sa date : elle devient alors un produit et est due.</translation>
    </message>
    <message>
        <source>Edit %@</source>
        <translation>Modifier %@</translation>
    </message>
    <message>
        <source>Edit details</source>
        <translation>Modifier les détails</translation>
    </message>
    <message>
        <source>Edit rate</source>
        <translation>Modifier le taux</translation>
    </message>
    <message>
        <source>Email reminder</source>
        <translation>Relance par e-mail</translation>
    </message>
    <message>
        <source>Enter a bill when it arrives, then record the payment when you pay it.</source>
        <translation>Saisissez une facture fournisseur à son arrivée, puis le paiement quand vous la réglez.</translation>
    </message>
    <message>
        <source>Enter bill</source>
        <translation>Saisir la facture fournisseur</translation>
    </message>
    <message>
        <source>Enter vendor credit</source>
        <translation>Saisir l’avoir fournisseur</translation>
    </message>
    <message>
        <source>Every</source>
        <translation>Tous les</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld days</source>
        <translation>
            <numerusform>Chaque jour</numerusform>
            <numerusform>Tous les %ld jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months</source>
        <translation>
            <numerusform>Chaque mois</numerusform>
            <numerusform>Tous les %ld mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks</source>
        <translation>
            <numerusform>Chaque semaine</numerusform>
            <numerusform>Toutes les %ld semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years</source>
        <translation>
            <numerusform>Chaque année</numerusform>
            <numerusform>Tous les %ld ans</numerusform>
        </translation>
    </message>
    <message>
        <source>Every 2 weeks</source>
        <translation>Toutes les 2 semaines</translation>
    </message>
    <message>
        <source>Exchange gain</source>
        <translation>Gain de change</translation>
    </message>
    <message>
        <source>Exchange loss</source>
        <translation>Perte de change</translation>
    </message>
    <message>
        <source>Expired</source>
        <translation>Expiré</translation>
    </message>
    <message>
        <source>Expired %@</source>
        <translation>Expiré le %@</translation>
    </message>
    <message>
        <source>First due</source>
        <translation>Première échéance</translation>
    </message>
    <message>
        <source>For bill</source>
        <translation>Pour la facture fournisseur</translation>
    </message>
    <message>
        <source>For goods or finished work. All income today; the terms only set when it’s paid.</source>
        <translation>Pour des biens ou un travail terminé. Tout le produit aujourd’hui ; les échéances fixent seulement quand payer.</translation>
    </message>
    <message>
        <source>For work done over time. Each term becomes income, and is owed, on its own date.</source>
        <translation>Pour un travail réalisé dans la durée. Chaque échéance devient un produit, et est due, à sa date.</translation>
    </message>
    <message>
        <source>Formal</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Full refund</source>
        <translation>Remboursement intégral</translation>
    </message>
    <message>
        <source>Hi,</source>
        <translation>Bonjour,</translation>
    </message>
    <message>
        <source>If you’ve already paid, thank you, and please ignore this note.</source>
        <translation>Si vous avez déjà payé, merci, et ne tenez pas compte de ce message.</translation>
    </message>
    <message numerus="yes">
        <source>In %ld days</source>
        <translation>
            <numerusform>Dans %ld jour</numerusform>
            <numerusform>Dans %ld jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Into account</source>
        <translation>Sur le compte</translation>
    </message>
    <message>
        <source>Issue</source>
        <translation>Émettre</translation>
    </message>
    <message>
        <source>Issue as %@</source>
        <translation>Émettre en %@</translation>
    </message>
    <message>
        <source>Issue credit note</source>
        <translation>Émettre l’avoir</translation>
    </message>
    <message>
        <source>Issued before these books started, so it’s part of the opening balances.</source>
        <translation>Émise avant le début de cette comptabilité : elle fait partie des soldes d’ouverture.</translation>
    </message>
    <message>
        <source>Issued, then voided</source>
        <translation>Émise, puis annulée</translation>
    </message>
    <message>
        <source>It lowers what %@ owes on %@; it isn’t money in or out.</source>
        <translation>Il réduit ce que %@ doit sur %@ ; ce n’est ni une entrée ni une sortie d’argent.</translation>
    </message>
    <message>
        <source>It lowers what you owe %@ on %@; it isn’t money in or out.</source>
        <translation>Il réduit ce que vous devez à %@ sur %@ ; ce n’est ni une entrée ni une sortie d’argent.</translation>
    </message>
    <message>
        <source>Its bank entry %@ in %@ is voided, and %@ shows the amount as due again. Undo it from Activity if this was a mistake.</source>
        <translation>Son écriture bancaire %@ sur %@ est annulée, et %@ affiche de nouveau le montant comme dû. Annulez depuis Activité si c’était une erreur.</translation>
    </message>
    <message>
        <source>Its entry is voided and the credit comes off the document it reduced. A voided document can’t be issued again.</source>
        <translation>Son écriture est annulée et le crédit est retiré du document qu’il réduisait. Un document annulé ne peut pas être réémis.</translation>
    </message>
    <message>
        <source>Its entry is voided, so it drops out of the books. A voided document can’t be issued again; create a new one instead.</source>
        <translation>Son écriture est annulée : il sort des comptes. Un document annulé ne peut pas être réémis ; créez-en un nouveau.</translation>
    </message>
    <message>
        <source>Journal entry %@</source>
        <translation>Écriture %@</translation>
    </message>
    <message>
        <source>Label</source>
        <translation>Libellé</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Language and currency come from %@’s contact.</source>
        <translation>La langue et la devise viennent du contact de %@.</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Plus tard</translation>
    </message>
    <message>
        <source>Left after this payment</source>
        <translation>Reste après ce paiement</translation>
    </message>
    <message>
        <source>Left to collect</source>
        <translation>Reste à encaisser</translation>
    </message>
    <message>
        <source>Left to collect now</source>
        <translation>Reste à encaisser maintenant</translation>
    </message>
    <message>
        <source>Left to collect · due %@ · %@</source>
        <translation>Reste à encaisser · échéance %@ · %@</translation>
    </message>
    <message>
        <source>Left to pay now</source>
        <translation>Reste à payer maintenant</translation>
    </message>
    <message>
        <source>Left to pay · due %@ · %@</source>
        <translation>Reste à payer · échéance %@ · %@</translation>
    </message>
    <message>
        <source>Made</source>
        <translation>Établi le</translation>
    </message>
    <message>
        <source>Made by %@ · you can undo it in Activity</source>
        <translation>Fait par %@ · annulable dans Activité</translation>
    </message>
    <message>
        <source>Mark declined</source>
        <translation>Marquer comme refusé</translation>
    </message>
    <message>
        <source>Marks %@ paid</source>
        <translation>Marque %@ comme payée</translation>
    </message>
    <message>
        <source>Minimal</source>
        <translation>Épuré</translation>
    </message>
    <message>
        <source>Modern</source>
        <translation>Moderne</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Monthly</source>
        <translation>Mensuel</translation>
    </message>
    <message>
        <source>New quote</source>
        <translation>Nouveau devis</translation>
    </message>
    <message>
        <source>No bills match</source>
        <translation>Aucune facture fournisseur ne correspond</translation>
    </message>
    <message>
        <source>No bills yet</source>
        <translation>Aucune facture fournisseur pour l’instant</translation>
    </message>
    <message>
        <source>No customer</source>
        <translation>Aucun client</translation>
    </message>
    <message>
        <source>No drafts. A new document stays a draft until you issue it.</source>
        <translation>Aucun brouillon. Un nouveau document reste brouillon jusqu’à son émission.</translation>
    </message>
    <message>
        <source>No invoices match</source>
        <translation>Aucune facture ne correspond</translation>
    </message>
    <message>
        <source>No invoices yet</source>
        <translation>Aucune facture pour l’instant</translation>
    </message>
    <message>
        <source>No payments yet</source>
        <translation>Aucun paiement pour l’instant</translation>
    </message>
    <message>
        <source>No quotes yet</source>
        <translation>Aucun devis pour l’instant</translation>
    </message>
    <message>
        <source>No rate for this date yet. Type how many %@ make one %@.</source>
        <translation>Pas encore de taux à cette date. Saisissez combien de %@ font un %@.</translation>
    </message>
    <message>
        <source>No vendor</source>
        <translation>Aucun fournisseur</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>Note on the bill</source>
        <translation>Note sur la facture fournisseur</translation>
    </message>
    <message>
        <source>Note on the invoice</source>
        <translation>Note sur la facture</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Rien ici</translation>
    </message>
    <message>
        <source>Number</source>
        <translation>Numéro</translation>
    </message>
    <message>
        <source>Number it on issue</source>
        <translation>Numéroter à l’émission</translation>
    </message>
    <message>
        <source>One invoice paid in parts. Each term has its own due date, so a late term is flagged on its own.</source>
        <translation>Une facture payée en plusieurs fois. Chaque échéance a sa propre date, un retard est donc signalé échéance par échéance.</translation>
    </message>
    <message>
        <source>Open %@</source>
        <translation>Ouvrir %@</translation>
    </message>
    <message>
        <source>Optional, e.g. payment details</source>
        <translation>Facultatif, p. ex. modalités de paiement</translation>
    </message>
    <message>
        <source>Optional, e.g. the customer’s purchase order</source>
        <translation>Facultatif, p. ex. le bon de commande du client</translation>
    </message>
    <message>
        <source>Outstanding</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Overdue</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Paid %@</source>
        <translation>Payée le %@</translation>
    </message>
    <message>
        <source>Paid [tab]</source>
        <translation>Payées</translation>
    </message>
    <message>
        <source>Paid at this rate</source>
        <translation>Payé à ce taux</translation>
    </message>
    <message>
        <source>Paid from</source>
        <translation>Payé depuis</translation>
    </message>
    <message>
        <source>Paid in full</source>
        <translation>Payée intégralement</translation>
    </message>
    <message>
        <source>Paid in full on %@</source>
        <translation>Payée intégralement le %@</translation>
    </message>
    <message>
        <source>Paid last 30 days</source>
        <translation>Payé ces 30 derniers jours</translation>
    </message>
    <message>
        <source>Paid on</source>
        <translation>Payé le</translation>
    </message>
    <message>
        <source>Paid · %@</source>
        <translation>Payée · %@</translation>
    </message>
    <message>
        <source>Paper</source>
        <translation>Papier</translation>
    </message>
    <message>
        <source>Part paid · %@ left</source>
        <translation>Payée en partie · %@ restants</translation>
    </message>
    <message>
        <source>Pay all</source>
        <translation>Tout payer</translation>
    </message>
    <message>
        <source>Pay all [money in]</source>
        <translation>Montant total</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Paiements</translation>
    </message>
    <message>
        <source>Payments and credits</source>
        <translation>Paiements et avoirs</translation>
    </message>
    <message>
        <source>Preview at full size</source>
        <translation>Aperçu en taille réelle</translation>
    </message>
    <message>
        <source>Preview credit note</source>
        <translation>Aperçu de l’avoir</translation>
    </message>
    <message>
        <source>Preview invoice</source>
        <translation>Aperçu de la facture</translation>
    </message>
    <message>
        <source>Preview quote</source>
        <translation>Aperçu du devis</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Prints in</source>
        <translation>Imprimé en</translation>
    </message>
    <message>
        <source>Quarter</source>
        <translation>Trimestre</translation>
    </message>
    <message>
        <source>Quarterly</source>
        <translation>Trimestriel</translation>
    </message>
    <message>
        <source>Quote made</source>
        <translation>Devis établi</translation>
    </message>
    <message>
        <source>Quotes</source>
        <translation>Devis</translation>
    </message>
    <message>
        <source>Rate · %@ per %@</source>
        <translation>Taux · %@ pour %@</translation>
    </message>
    <message>
        <source>Reason on the credit note</source>
        <translation>Motif sur l’avoir</translation>
    </message>
    <message>
        <source>Received at this rate</source>
        <translation>Reçu à ce taux</translation>
    </message>
    <message>
        <source>Received into</source>
        <translation>Reçu sur</translation>
    </message>
    <message>
        <source>Received on</source>
        <translation>Reçu le</translation>
    </message>
    <message>
        <source>Received · %@</source>
        <translation>Reçu · %@</translation>
    </message>
    <message>
        <source>Record it</source>
        <translation>L’enregistrer</translation>
    </message>
    <message>
        <source>Record refund to %@</source>
        <translation>Enregistrer le remboursement à %@</translation>
    </message>
    <message>
        <source>Recurring · %ld</source>
        <translation>Récurrents · %ld</translation>
    </message>
    <message>
        <source>Ref %@</source>
        <translation>Réf. %@</translation>
    </message>
    <message>
        <source>Reference or PO number</source>
        <translation>Référence ou n° de commande</translation>
    </message>
    <message>
        <source>Refund due now</source>
        <translation>Remboursement dû maintenant</translation>
    </message>
    <message>
        <source>Refund due to you</source>
        <translation>Remboursement qui vous est dû</translation>
    </message>
    <message>
        <source>Refund due · you owe this back</source>
        <translation>Remboursement dû · vous devez rembourser ce montant</translation>
    </message>
    <message>
        <source>Refund · %@</source>
        <translation>Remboursement · %@</translation>
    </message>
    <message>
        <source>Remind me</source>
        <translation>Me le rappeler</translation>
    </message>
    <message>
        <source>Reminder: %@ due %@</source>
        <translation>Rappel : %@ à régler le %@</translation>
    </message>
    <message>
        <source>Remove payment</source>
        <translation>Retirer le paiement</translation>
    </message>
    <message>
        <source>Remove refund</source>
        <translation>Retirer le remboursement</translation>
    </message>
    <message>
        <source>Remove the payment of %@?</source>
        <translation>Retirer le paiement de %@ ?</translation>
    </message>
    <message>
        <source>Remove the refund of %@?</source>
        <translation>Retirer le remboursement de %@ ?</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>Repeat this bill…</source>
        <translation>Répéter cette facture fournisseur…</translation>
    </message>
    <message>
        <source>Repeat this invoice…</source>
        <translation>Répéter cette facture…</translation>
    </message>
    <message>
        <source>Repeating</source>
        <translation>Récurrente</translation>
    </message>
    <message>
        <source>Repeating bills · next 30 days</source>
        <translation>Factures fournisseurs récurrentes · 30 prochains jours</translation>
    </message>
    <message>
        <source>Repeating payments that aren’t bills, like payroll (%@ a month), live in Recurring.</source>
        <translation>Les paiements récurrents qui ne sont pas des factures fournisseurs, comme la paie (%@ par mois), se trouvent dans Récurrents.</translation>
    </message>
    <message>
        <source>Request</source>
        <translation>Demander</translation>
    </message>
    <message>
        <source>Save &amp; enter</source>
        <translation>Enregistrer et saisir</translation>
    </message>
    <message>
        <source>Save &amp; issue</source>
        <translation>Enregistrer et émettre</translation>
    </message>
    <message>
        <source>Save &amp; issue as %@</source>
        <translation>Enregistrer et émettre en %@</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Enregistrer les modifications</translation>
    </message>
    <message>
        <source>Save correction</source>
        <translation>Enregistrer la correction</translation>
    </message>
    <message>
        <source>Save draft</source>
        <translation>Enregistrer le brouillon</translation>
    </message>
    <message>
        <source>Save mine</source>
        <translation>Enregistrer la mienne</translation>
    </message>
    <message>
        <source>Save quote</source>
        <translation>Enregistrer le devis</translation>
    </message>
    <message>
        <source>Saved as a draft. Enter it to post it to your books.</source>
        <translation>Enregistré comme brouillon. Saisissez-le pour le comptabiliser.</translation>
    </message>
    <message>
        <source>Saved as a draft. Issue it to post it to your books.</source>
        <translation>Enregistré comme brouillon. Émettez-le pour le comptabiliser.</translation>
    </message>
    <message>
        <source>Saving posts a corrected entry and voids the old one. %@ keeps its number, and you can undo it from Activity. The PDF updates too.</source>
        <translation>L’enregistrement passe une écriture corrigée et annule l’ancienne. %@ garde son numéro, et vous pouvez annuler depuis Activité. Le PDF est aussi mis à jour.</translation>
    </message>
    <message>
        <source>Scheduled</source>
        <translation>Planifié</translation>
    </message>
    <message>
        <source>Settles %@</source>
        <translation>Solde %@</translation>
    </message>
    <message>
        <source>Someone else saved a change to it after you opened this editor. Save yours over it, or cancel and look at their change first.</source>
        <translation>Quelqu’un d’autre a enregistré une modification après l’ouverture de cet éditeur. Enregistrez la vôtre par-dessus, ou annulez et regardez d’abord la sienne.</translation>
    </message>
    <message>
        <source>Split into payments</source>
        <translation>Répartir en paiements</translation>
    </message>
    <message>
        <source>Spread evenly</source>
        <translation>Répartir également</translation>
    </message>
    <message>
        <source>Still owed after</source>
        <translation>Reste dû ensuite</translation>
    </message>
    <message>
        <source>Takes money off %@. Up to %@ can be credited; if more was paid, a refund becomes due.</source>
        <translation>Réduit %@. Jusqu’à %@ peuvent être crédités ; si davantage a été payé, un remboursement devient dû.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Term %ld of %ld · due %@ · %@</source>
        <translation>Échéance %ld sur %ld · le %@ · %@</translation>
    </message>
    <message>
        <source>The whole amount was billed when issued; the terms set when it’s paid.</source>
        <translation>Tout le montant a été facturé à l’émission ; les échéances fixent quand payer.</translation>
    </message>
    <message>
        <source>This payment</source>
        <translation>Ce paiement</translation>
    </message>
    <message>
        <source>This refund</source>
        <translation>Ce remboursement</translation>
    </message>
    <message>
        <source>To collect</source>
        <translation>À encaisser</translation>
    </message>
    <message>
        <source>To pay</source>
        <translation>À payer</translation>
    </message>
    <message>
        <source>Total %@</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Try another name, number or filter.</source>
        <translation>Essayez un autre nom, numéro ou filtre.</translation>
    </message>
    <message>
        <source>Turn into invoice</source>
        <translation>Transformer en facture</translation>
    </message>
    <message>
        <source>Type 10% for a percentage, or an amount off the line.</source>
        <translation>Saisissez 10 % pour un pourcentage, ou un montant déduit de la ligne.</translation>
    </message>
    <message>
        <source>Type a number</source>
        <translation>Saisissez un nombre</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Unpaid [tab]</source>
        <translation>Impayées</translation>
    </message>
    <message>
        <source>Vendor credit %@ · %@</source>
        <translation>Avoir fournisseur %@ · %@</translation>
    </message>
    <message>
        <source>Vendor credit for %@</source>
        <translation>Avoir fournisseur sur %@</translation>
    </message>
    <message>
        <source>Vendor credit · takes %@ off %@</source>
        <translation>Avoir fournisseur · retire %@ de %@</translation>
    </message>
    <message>
        <source>Vendor credits</source>
        <translation>Avoirs fournisseurs</translation>
    </message>
    <message>
        <source>Vendor credit…</source>
        <translation>Avoir fournisseur…</translation>
    </message>
    <message>
        <source>Void</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Void %@?</source>
        <translation>Annuler %@ ?</translation>
    </message>
    <message>
        <source>Voided · not owed, not in your books</source>
        <translation>Annulée · non due, hors de vos comptes</translation>
    </message>
    <message>
        <source>Voided · “%@”. It stays here, crossed out, and doesn’t count.</source>
        <translation>Annulée · « %@ ». Elle reste ici, barrée, et ne compte pas.</translation>
    </message>
    <message>
        <source>Voided. It stays here, crossed out, and doesn’t count.</source>
        <translation>Annulée. Elle reste ici, barrée, et ne compte pas.</translation>
    </message>
    <message>
        <source>Void…</source>
        <translation>Annuler…</translation>
    </message>
    <message>
        <source>Week</source>
        <translation>Semaine</translation>
    </message>
    <message>
        <source>Weekly</source>
        <translation>Hebdomadaire</translation>
    </message>
    <message>
        <source>What it’s for</source>
        <translation>Objet</translation>
    </message>
    <message>
        <source>Will be %@ on issue</source>
        <translation>Sera %@ à l’émission</translation>
    </message>
    <message>
        <source>Written</source>
        <translation>S’écrit</translation>
    </message>
    <message>
        <source>Yearly</source>
        <translation>Annuel</translation>
    </message>
    <message>
        <source>a rate you typed</source>
        <translation>un taux saisi</translation>
    </message>
    <message>
        <source>back to you</source>
        <translation>à vous rembourser</translation>
    </message>
    <message>
        <source>days</source>
        <translation>jours</translation>
    </message>
    <message>
        <source>e.g. Deposit</source>
        <translation>p. ex. Acompte</translation>
    </message>
    <message>
        <source>e.g. Hours not delivered in October</source>
        <translation>p. ex. Heures non effectuées en octobre</translation>
    </message>
    <message numerus="yes">
        <source>expired %ld days ago</source>
        <translation>
            <numerusform>expiré depuis %ld jour</numerusform>
            <numerusform>expiré depuis %ld jours</numerusform>
        </translation>
    </message>
    <message>
        <source>from your rates of %@</source>
        <translation>d’après vos taux du %@</translation>
    </message>
    <message numerus="yes">
        <source>in %ld days</source>
        <translation>
            <numerusform>dans %ld jour</numerusform>
            <numerusform>dans %ld jours</numerusform>
        </translation>
    </message>
    <message>
        <source>in 1 day</source>
        <translation>dans 1 jour</translation>
    </message>
    <message>
        <source>issued %@</source>
        <translation>émise le %@</translation>
    </message>
    <message>
        <source>last day</source>
        <translation>dernier jour</translation>
    </message>
    <message>
        <source>less %@</source>
        <translation>moins %@</translation>
    </message>
    <message>
        <source>made %@</source>
        <translation>établi le %@</translation>
    </message>
    <message>
        <source>no reply</source>
        <translation>sans réponse</translation>
    </message>
    <message>
        <source>not in totals</source>
        <translation>hors totaux</translation>
    </message>
    <message>
        <source>not in your books</source>
        <translation>hors de vos comptes</translation>
    </message>
    <message>
        <source>of %@ left</source>
        <translation>sur %@ restants</translation>
    </message>
    <message>
        <source>owed back to them</source>
        <translation>à leur rembourser</translation>
    </message>
    <message>
        <source>paid in full</source>
        <translation>payée intégralement</translation>
    </message>
    <message>
        <source>same day</source>
        <translation>le jour même</translation>
    </message>
    <message>
        <source>settled</source>
        <translation>soldé</translation>
    </message>
    <message>
        <source>today</source>
        <translation>aujourd’hui</translation>
    </message>
    <message>
        <source>turned into %@</source>
        <translation>transformé en %@</translation>
    </message>
    <message>
        <source>unit</source>
        <translation>unité</translation>
    </message>
    <message numerus="yes">
        <source>valid %ld more days</source>
        <translation>
            <numerusform>valable encore %ld jour</numerusform>
            <numerusform>valable encore %ld jours</numerusform>
        </translation>
    </message>
    <message>
        <source>valid 1 more day</source>
        <translation>valable encore 1 jour</translation>
    </message>
    <message>
        <source>valid until today</source>
        <translation>valable jusqu’à aujourd’hui</translation>
    </message>
    <message>
        <source>≈ %@ at %@ · rate of %@</source>
        <translation>≈ %@ à %@ · taux du %@</translation>
    </message>
    <message>
        <source>Search customer, number or reference</source>
        <translation>Rechercher un client, un numéro ou une référence</translation>
    </message>
    <message>
        <source>Search vendor, number or description</source>
        <translation>Rechercher un fournisseur, un numéro ou une description</translation>
    </message>
    <message>
        <source>%@ belongs to %@. Change it there.</source>
        <translation>%@ appartient à %@. Modifiez-la là-bas.</translation>
    </message>
    <message>
        <source>%@ changed</source>
        <translation>%@ modifiée</translation>
    </message>
    <message>
        <source>%@ changed while you were editing it</source>
        <translation>%@ a été modifiée pendant que vous la modifiiez</translation>
    </message>
    <message>
        <source>%@ has %@ open for %@, due %@.</source>
        <translation>%1$@ a %2$@ ouverte pour %3$@, échéance le %4$@.</translation>
    </message>
    <message>
        <source>%@ is already in the books. Edit it, or void it, from Transactions.</source>
        <translation>%@ est déjà dans les comptes. Modifiez-la ou annulez-la depuis Opérations.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Its amount, date and bank account can’t change unless that reconciliation is reopened.</source>
        <translation>%@ est rapprochée du relevé bancaire du %@. Son montant, sa date et son compte bancaire ne peuvent changer que si ce rapprochement est rouvert.</translation>
    </message>
    <message>
        <source>%@ is matched to the bank statement of %@. Reopen that reconciliation before voiding it.</source>
        <translation>%@ est rapprochée du relevé bancaire du %@. Rouvrez ce rapprochement avant de l’annuler.</translation>
    </message>
    <message>
        <source>%@ is the payment of a filed tax return. Change it on Taxes.</source>
        <translation>%@ est le paiement d’une déclaration fiscale déposée. Modifiez-la dans Taxes.</translation>
    </message>
    <message>
        <source>%@ isn’t recorded in the books. Edit or post it as a draft.</source>
        <translation>%@ n’est pas enregistrée dans les comptes. Modifiez-la ou validez-la comme brouillon.</translation>
    </message>
    <message>
        <source>%@ left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>%@ a quitté les comptes après l’ouverture de cet éditeur. Enregistrer y remet ce que vous avez saisi ici.</translation>
    </message>
    <message>
        <source>%@ was made by a trade on Investments. Change the trade there.</source>
        <translation>%@ vient d’une opération dans Placements. Modifiez l’opération là-bas.</translation>
    </message>
    <message>
        <source>%@ was removed while you were editing it</source>
        <translation>%@ a été supprimée pendant que vous la modifiiez</translation>
    </message>
    <message>
        <source>%@ was voided with its invoice, payment or trade, so it comes back from there.</source>
        <translation>%@ a été annulée avec sa facture, son paiement ou son opération, elle revient donc de là.</translation>
    </message>
    <message numerus="yes">
        <source>%ld bytes</source>
        <translation>
            <numerusform>%ld octet</numerusform>
            <numerusform>%ld octets</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld changes</source>
        <translation>
            <numerusform>%ld modification</numerusform>
            <numerusform>%ld modifications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld earlier changes in Activity</source>
        <translation>
            <numerusform>%ld modification antérieure dans Activité</numerusform>
            <numerusform>%ld modifications antérieures dans Activité</numerusform>
        </translation>
    </message>
    <message>
        <source>A draft. It isn’t in your books until you post it.</source>
        <translation>Un brouillon. Il n’est pas dans vos comptes tant que vous ne le validez pas.</translation>
    </message>
    <message>
        <source>Add category</source>
        <translation>Ajouter une catégorie</translation>
    </message>
    <message>
        <source>Already in your books. Saving updates balances and reports and keeps the old version in History, so you can undo it.</source>
        <translation>Déjà dans vos comptes. Enregistrer met à jour les soldes et les rapports et garde l’ancienne version dans l’historique, pour que vous puissiez l’annuler.</translation>
    </message>
    <message>
        <source>Amount includes tax</source>
        <translation>Le montant inclut la taxe</translation>
    </message>
    <message>
        <source>Another change reached %@ after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Une autre modification a atteint %@ après l’ouverture de cet éditeur, venant d’un agent, d’une annulation ou d’un autre programme. Enregistrer la remplace par ce que vous avez saisi ici.</translation>
    </message>
    <message>
        <source>Attach file…</source>
        <translation>Joindre un fichier…</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Balanced · debits %@ = credits %@</source>
        <translation>Équilibrée · débits %@ = crédits %@</translation>
    </message>
    <message>
        <source>Categories</source>
        <translation>Catégories</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Change rate</source>
        <translation>Changer le taux</translation>
    </message>
    <message>
        <source>Changed by %@</source>
        <translation>Modifiée par %@</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Modifiée par vous</translation>
    </message>
    <message>
        <source>Changed your mind? Restore it from the entry, or undo it in Activity.</source>
        <translation>Vous avez changé d’avis ? Restaurez-la depuis l’écriture, ou annulez-la dans Activité.</translation>
    </message>
    <message>
        <source>Check the amounts and rates.</source>
        <translation>Vérifiez les montants et les taux.</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Choisissez une catégorie.</translation>
    </message>
    <message>
        <source>Choose an account for the fee.</source>
        <translation>Choisissez un compte pour les frais.</translation>
    </message>
    <message>
        <source>Choose category</source>
        <translation>Choisir une catégorie</translation>
    </message>
    <message>
        <source>Choose receipts, PDFs or other files to keep with this record</source>
        <translation>Choisissez des reçus, des PDF ou d’autres fichiers à garder avec cet enregistrement</translation>
    </message>
    <message>
        <source>Choose the account the money leaves.</source>
        <translation>Choisissez le compte d’où part l’argent.</translation>
    </message>
    <message>
        <source>Choose the bank account.</source>
        <translation>Choisissez le compte bancaire.</translation>
    </message>
    <message>
        <source>Choose where the money goes.</source>
        <translation>Choisissez où va l’argent.</translation>
    </message>
    <message>
        <source>Couldn’t attach</source>
        <translation>Impossible de joindre</translation>
    </message>
    <message>
        <source>Couldn’t copy the entry</source>
        <translation>Impossible de copier l’écriture</translation>
    </message>
    <message>
        <source>Couldn’t post the entry</source>
        <translation>Impossible de valider l’écriture</translation>
    </message>
    <message>
        <source>Couldn’t remove</source>
        <translation>Impossible de retirer</translation>
    </message>
    <message>
        <source>Couldn’t restore the entry</source>
        <translation>Impossible de restaurer l’écriture</translation>
    </message>
    <message>
        <source>Couldn’t save the changes</source>
        <translation>Impossible d’enregistrer les modifications</translation>
    </message>
    <message>
        <source>Couldn’t save the draft</source>
        <translation>Impossible d’enregistrer le brouillon</translation>
    </message>
    <message>
        <source>Couldn’t void the entry</source>
        <translation>Impossible d’annuler l’écriture</translation>
    </message>
    <message>
        <source>Debits must equal credits. Foreign-currency lines use the rate you enter.</source>
        <translation>Les débits doivent égaler les crédits. Les lignes en devise utilisent le taux que vous saisissez.</translation>
    </message>
    <message>
        <source>Delete draft</source>
        <translation>Supprimer le brouillon</translation>
    </message>
    <message>
        <source>Drafted by %@. It isn’t in your books until you post it.</source>
        <translation>Rédigé par %@. Il n’est pas dans vos comptes tant que vous ne le validez pas.</translation>
    </message>
    <message>
        <source>Drop more files here</source>
        <translation>Déposez d’autres fichiers ici</translation>
    </message>
    <message>
        <source>Drop receipts or PDFs here</source>
        <translation>Déposez des reçus ou des PDF ici</translation>
    </message>
    <message>
        <source>Drop to attach</source>
        <translation>Déposez pour joindre</translation>
    </message>
    <message>
        <source>Enter an amount for each category.</source>
        <translation>Saisissez un montant pour chaque catégorie.</translation>
    </message>
    <message>
        <source>Enter an amount.</source>
        <translation>Saisissez un montant.</translation>
    </message>
    <message>
        <source>Enter the amount received.</source>
        <translation>Saisissez le montant reçu.</translation>
    </message>
    <message>
        <source>Enter the exchange rate.</source>
        <translation>Saisissez le taux de change.</translation>
    </message>
    <message>
        <source>Fee</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Fee account</source>
        <translation>Compte des frais</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Fichier introuvable</translation>
    </message>
    <message>
        <source>Fill in the amount and accounts to see the journal lines.</source>
        <translation>Remplissez le montant et les comptes pour voir les lignes d’écriture.</translation>
    </message>
    <message>
        <source>From</source>
        <translation>De</translation>
    </message>
    <message>
        <source>From your rates for this date. Change it to match your bank.</source>
        <translation>D’après vos taux pour cette date. Modifiez-le pour qu’il corresponde à votre banque.</translation>
    </message>
    <message>
        <source>History</source>
        <translation>Historique</translation>
    </message>
    <message>
        <source>Holds %@</source>
        <translation>Contient %@</translation>
    </message>
    <message>
        <source>It stays in Transactions, crossed out. It stops counting in your balances and reports.</source>
        <translation>Elle reste dans Opérations, barrée. Elle ne compte plus dans vos soldes et vos rapports.</translation>
    </message>
    <message>
        <source>It was booked as an expense when the bill was entered. Recording this as an expense again would count it twice.</source>
        <translation>Elle a été comptabilisée en charge à la saisie de la facture fournisseur. L’enregistrer à nouveau en charge la compterait deux fois.</translation>
    </message>
    <message>
        <source>It was booked as income when the invoice was issued. Recording this as income again would count the sale twice.</source>
        <translation>Elle a été comptabilisée en produit à l’émission de la facture. L’enregistrer à nouveau en produit compterait la vente deux fois.</translation>
    </message>
    <message>
        <source>It’s no longer kept with this record. The file stays in the attachments folder, and you can undo this from Activity.</source>
        <translation>Il n’est plus gardé avec cet enregistrement. Le fichier reste dans le dossier des pièces jointes, et vous pouvez annuler ceci depuis Activité.</translation>
    </message>
    <message>
        <source>Journal</source>
        <translation>Journal</translation>
    </message>
    <message>
        <source>Keep as expense</source>
        <translation>Garder comme charge</translation>
    </message>
    <message>
        <source>Keep as income</source>
        <translation>Garder comme produit</translation>
    </message>
    <message>
        <source>Last time: %@</source>
        <translation>La dernière fois : %@</translation>
    </message>
    <message>
        <source>Left to allocate: %@</source>
        <translation>Reste à répartir : %@</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@, so the amount, date and bank account stay as they are. Category, contact and description can still change.</source>
        <translation>Rapprochée du relevé bancaire du %@, donc le montant, la date et le compte bancaire restent tels quels. La catégorie, le contact et la description peuvent encore changer.</translation>
    </message>
    <message>
        <source>Matched to the bank statement of %@. Category, contact and description can still change; to change the amount, reopen that reconciliation.</source>
        <translation>Rapprochée du relevé bancaire du %@. La catégorie, le contact et la description peuvent encore changer ; pour changer le montant, rouvrez ce rapprochement.</translation>
    </message>
    <message>
        <source>Memo</source>
        <translation>Mémo</translation>
    </message>
    <message>
        <source>Not income or expense: it moves money between your accounts</source>
        <translation>Ni produit ni charge : elle déplace de l’argent entre vos comptes</translation>
    </message>
    <message>
        <source>Open Investments</source>
        <translation>Ouvrir Placements</translation>
    </message>
    <message>
        <source>Open Taxes</source>
        <translation>Ouvrir Taxes</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Paid into</source>
        <translation>Versé sur</translation>
    </message>
    <message>
        <source>Pick two different accounts.</source>
        <translation>Choisissez deux comptes différents.</translation>
    </message>
    <message>
        <source>Post</source>
        <translation>Valider</translation>
    </message>
    <message>
        <source>Post entry</source>
        <translation>Valider l’écriture</translation>
    </message>
    <message>
        <source>Rate %@ %@ per %@, from the two amounts</source>
        <translation>Taux %@ %@ pour %@, d’après les deux montants</translation>
    </message>
    <message>
        <source>Record a correction</source>
        <translation>Enregistrer une correction</translation>
    </message>
    <message>
        <source>Record as payment for %@</source>
        <translation>Enregistrer comme paiement de %@</translation>
    </message>
    <message>
        <source>Recorded by %@</source>
        <translation>Enregistrée par %@</translation>
    </message>
    <message>
        <source>Recorded by a trade on Investments. Edit or delete the trade there.</source>
        <translation>Enregistrée par une opération dans Placements. Modifiez ou supprimez l’opération là-bas.</translation>
    </message>
    <message>
        <source>Recorded by you</source>
        <translation>Enregistrée par vous</translation>
    </message>
    <message>
        <source>Remove “%@”?</source>
        <translation>Retirer « %@ » ?</translation>
    </message>
    <message>
        <source>Removed by %@</source>
        <translation>Supprimée par %@</translation>
    </message>
    <message>
        <source>Removed by you</source>
        <translation>Supprimée par vous</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Retirer…</translation>
    </message>
    <message>
        <source>Reopen period…</source>
        <translation>Rouvrir la période…</translation>
    </message>
    <message>
        <source>Reopen the reconciliation that matched it before voiding.</source>
        <translation>Rouvrez le rapprochement qui l’a rapprochée avant de l’annuler.</translation>
    </message>
    <message>
        <source>Restored by %@</source>
        <translation>Restaurée par %@</translation>
    </message>
    <message>
        <source>Restored by you</source>
        <translation>Restaurée par vous</translation>
    </message>
    <message>
        <source>Save anyway</source>
        <translation>Enregistrer quand même</translation>
    </message>
    <message>
        <source>Save the books to a file before attaching files.</source>
        <translation>Enregistrez les comptes dans un fichier avant de joindre des fichiers.</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Split across categories</source>
        <translation>Répartir entre catégories</translation>
    </message>
    <message>
        <source>Split adds up: %@ · nothing left to allocate</source>
        <translation>La répartition tombe juste : %@ · plus rien à répartir</translation>
    </message>
    <message>
        <source>Taken from the From account</source>
        <translation>Prélevés sur le compte de départ</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change %@, or record a correction after it.</source>
        <translation>Les comptes sont clôturés jusqu’au %@. Rouvrez la période pour modifier %@, ou enregistrez une correction après.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Reopen the period to change this, or record a correction dated after it.</source>
        <translation>Les comptes sont clôturés jusqu’au %@. Rouvrez la période pour modifier ceci, ou enregistrez une correction datée après.</translation>
    </message>
    <message>
        <source>The categories come to %@ more than the amount</source>
        <translation>Les catégories dépassent le montant de %@</translation>
    </message>
    <message>
        <source>They receive</source>
        <translation>Ils reçoivent</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the bill.</source>
        <translation>Ceci est un paiement de %@. Modifiez-le ou retirez-le sur la facture fournisseur.</translation>
    </message>
    <message>
        <source>This is a payment on %@. Change or remove it on the invoice.</source>
        <translation>Ceci est un paiement de %@. Modifiez-le ou retirez-le sur la facture.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the bill.</source>
        <translation>Ceci est comptabilisé par %@. Modifiez-le sur la facture fournisseur.</translation>
    </message>
    <message>
        <source>This is posted by %@. Change it on the invoice.</source>
        <translation>Ceci est comptabilisé par %@. Modifiez-le sur la facture.</translation>
    </message>
    <message>
        <source>This pays a filed tax return. Change it on Taxes.</source>
        <translation>Ceci paie une déclaration fiscale déposée. Modifiez-le dans Taxes.</translation>
    </message>
    <message>
        <source>To</source>
        <translation>Vers</translation>
    </message>
    <message>
        <source>Total in %@</source>
        <translation>Total en %@</translation>
    </message>
    <message>
        <source>Undone</source>
        <translation>Annulées</translation>
    </message>
    <message>
        <source>Void %@ · %@?</source>
        <translation>Annuler %@ · %@ ?</translation>
    </message>
    <message>
        <source>Void entry…</source>
        <translation>Annuler l’écriture…</translation>
    </message>
    <message>
        <source>Voided by %@</source>
        <translation>Annulée par %@</translation>
    </message>
    <message>
        <source>Voided by you</source>
        <translation>Annulée par vous</translation>
    </message>
    <message>
        <source>Voided on %@ · “%@”. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Annulée le %@ · « %@ ». Elle reste barrée et ne compte pas dans les soldes ni les rapports.</translation>
    </message>
    <message>
        <source>Voided on %@. It stays crossed out and doesn’t count in balances or reports.</source>
        <translation>Annulée le %@. Elle reste barrée et ne compte pas dans les soldes ni les rapports.</translation>
    </message>
    <message>
        <source>Voided with its invoice, payment or trade. It doesn’t count in balances or reports.</source>
        <translation>Annulée avec sa facture, son paiement ou son opération. Elle ne compte pas dans les soldes ni les rapports.</translation>
    </message>
    <message>
        <source>Voided.%@ It doesn’t count in balances or reports. Restore it to put it back.</source>
        <translation>Annulée.%@ Elle ne compte pas dans les soldes ni les rapports. Restaurez-la pour la remettre.</translation>
    </message>
    <message>
        <source>Why (optional)</source>
        <translation>Pourquoi (facultatif)</translation>
    </message>
    <message>
        <source>Will post</source>
        <translation>Sera comptabilisé</translation>
    </message>
    <message>
        <source>You send</source>
        <translation>Vous envoyez</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>à %@</translation>
    </message>
    <message>
        <source>e.g. Charged twice, refunded</source>
        <translation>p. ex. Débité deux fois, remboursé</translation>
    </message>
    <message>
        <source>e.g. Convert USD → IDR</source>
        <translation>p. ex. Conversion USD → EUR</translation>
    </message>
    <message>
        <source>e.g. Office rent — November</source>
        <translation>p. ex. Loyer du bureau — novembre</translation>
    </message>
    <message>
        <source>e.g. Stripe payout</source>
        <translation>p. ex. Versement Stripe</translation>
    </message>
    <message>
        <source>into %@</source>
        <translation>sur %@</translation>
    </message>
    <message>
        <source>out of %@</source>
        <translation>depuis %@</translation>
    </message>
    <message>
        <source>rate of %@ from your rates</source>
        <translation>taux du %@ d’après vos taux</translation>
    </message>
    <message>
        <source>rate you entered</source>
        <translation>taux que vous avez saisi</translation>
    </message>
    <message>
        <source>today %@</source>
        <translation>aujourd’hui %@</translation>
    </message>
    <message>
        <source>“%@” isn’t in the attachments folder next to these books.</source>
        <translation>« %@ » n’est pas dans le dossier des pièces jointes à côté de ces comptes.</translation>
    </message>
    <message>
        <source>%@ %@</source>
        <translation>%@ %@</translation>
    </message>
    <message>
        <source>%@ declined this request. Try rewording it, or use another model.</source>
        <translation>%@ a refusé cette demande. Reformulez-la ou utilisez un autre modèle.</translation>
    </message>
    <message>
        <source>%@ didn’t return an analysis. Try again.</source>
        <translation>%@ n’a renvoyé aucune analyse. Réessayez.</translation>
    </message>
    <message>
        <source>%@ doesn’t offer %@ any more. Pick another model at the bottom of the chat.</source>
        <translation>%@ ne propose plus %@. Choisissez un autre modèle en bas de la discussion.</translation>
    </message>
    <message>
        <source>%@ exited without a reply. Make sure you’re signed in (run `%@` once in a terminal).</source>
        <translation>%@ s’est arrêté sans répondre. Vérifiez que vous êtes connecté (lancez `%@` une fois dans un terminal).</translation>
    </message>
    <message>
        <source>%@ has reached its monthly limit. Raise it in Settings → AI agents, or choose another model.</source>
        <translation>%@ a atteint sa limite mensuelle. Augmentez-la dans Réglages → Agents IA, ou choisissez un autre modèle.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or choose the other app.</source>
        <translation>%@ n’est pas installé. Installez-le et connectez-vous, ou choisissez l’autre app.</translation>
    </message>
    <message>
        <source>%@ isn’t installed. Install it and sign in, or connect another AI app from AI agents.</source>
        <translation>%@ n’est pas installé. Installez-le et connectez-vous, ou reliez une autre app d’IA depuis Agents IA.</translation>
    </message>
    <message>
        <source>%@ so far, across every model you chat with in Kelvo. Limits per key are set in Chat models.</source>
        <translation>%@ jusqu’ici, pour tous les modèles avec lesquels vous discutez dans Kelvo. Les limites par clé se règlent dans Modèles de discussion.</translation>
    </message>
    <message>
        <source>%@ this month</source>
        <translation>%@ ce mois-ci</translation>
    </message>
    <message>
        <source>%@ · %@</source>
        <translation>%@ · %@</translation>
    </message>
    <message>
        <source>%@ · models</source>
        <translation>%@ · modèles</translation>
    </message>
    <message>
        <source>%@%% of weekly limit</source>
        <translation>%@%% de la limite hebdomadaire</translation>
    </message>
    <message>
        <source>%@ of weekly limit</source>
        <translation>%@ de la limite hebdomadaire</translation>
    </message>
    <message numerus="yes">
        <source>%ld messages</source>
        <translation>
            <numerusform>%ld message</numerusform>
            <numerusform>%ld messages</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld models</source>
        <translation>
            <numerusform>%ld modèle</numerusform>
            <numerusform>%ld modèles</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld chosen</source>
        <translation>%ld sur %ld choisis</translation>
    </message>
    <message numerus="yes">
        <source>%ld replies have no price</source>
        <translation>
            <numerusform>%ld réponse sans prix</numerusform>
            <numerusform>%ld réponses sans prix</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld reply has no price</source>
        <translation>%ld réponse sans prix</translation>
    </message>
    <message>
        <source>%ld undone</source>
        <translation>%ld annulés</translation>
    </message>
    <message numerus="yes">
        <source>(Stopped after %ld steps. Ask again to carry on.)</source>
        <translation>
            <numerusform>(Arrêt après %ld étape. Redemandez pour continuer.)</numerusform>
            <numerusform>(Arrêt après %ld étapes. Redemandez pour continuer.)</numerusform>
        </translation>
    </message>
    <message>
        <source>(The reply was cut off at its length limit.)</source>
        <translation>(La réponse a été coupée à sa longueur maximale.)</translation>
    </message>
    <message>
        <source>20.00</source>
        <translation>20.00</translation>
    </message>
    <message>
        <source>?api-version=2026-04-01</source>
        <translation>?api-version=2026-04-01</translation>
    </message>
    <message>
        <source>A small or private provider works too: choose Other provider and copy the address, format and key from its documentation.</source>
        <translation>Un fournisseur petit ou privé fonctionne aussi : choisissez Autre fournisseur et copiez l’adresse, le format et la clé depuis sa documentation.</translation>
    </message>
    <message>
        <source>AI agents</source>
        <translation>Agents IA</translation>
    </message>
    <message>
        <source>AI for the chat</source>
        <translation>IA pour la discussion</translation>
    </message>
    <message>
        <source>API format</source>
        <translation>Format de l’API</translation>
    </message>
    <message>
        <source>API key</source>
        <translation>Clé d’API</translation>
    </message>
    <message>
        <source>API key · limit %@</source>
        <translation>Clé d’API · limite %@</translation>
    </message>
    <message>
        <source>API key · no limit</source>
        <translation>Clé d’API · sans limite</translation>
    </message>
    <message>
        <source>API keys · pay per use</source>
        <translation>Clés d’API · paiement à l’usage</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Add AI provider</source>
        <translation>Ajouter un fournisseur d’IA</translation>
    </message>
    <message>
        <source>Add an AI provider</source>
        <translation>Ajouter un fournisseur d’IA</translation>
    </message>
    <message>
        <source>Add header</source>
        <translation>Ajouter un en-tête</translation>
    </message>
    <message>
        <source>Add key</source>
        <translation>Ajouter une clé</translation>
    </message>
    <message>
        <source>Add prices</source>
        <translation>Ajouter les prix</translation>
    </message>
    <message>
        <source>Add prices above so the limit can be counted.</source>
        <translation>Ajoutez les prix ci-dessus pour que la limite puisse être comptée.</translation>
    </message>
    <message>
        <source>Add the base URL to continue.</source>
        <translation>Ajoutez l’URL de base pour continuer.</translation>
    </message>
    <message>
        <source>Advanced</source>
        <translation>Avancé</translation>
    </message>
    <message>
        <source>Am I on pace for my goals?</source>
        <translation>Suis-je dans les temps pour mes objectifs ?</translation>
    </message>
    <message>
        <source>Another model on this computer: Ollama, LM Studio or any local server</source>
        <translation>Un autre modèle sur cet ordinateur : Ollama, LM Studio ou tout serveur local</translation>
    </message>
    <message>
        <source>Another provider: any address, any key</source>
        <translation>Un autre fournisseur : n’importe quelle adresse, n’importe quelle clé</translation>
    </message>
    <message>
        <source>Anthropic</source>
        <translation>Anthropic</translation>
    </message>
    <message>
        <source>Anthropic format</source>
        <translation>Format Anthropic</translation>
    </message>
    <message>
        <source>Anthropic-compatible</source>
        <translation>Compatible Anthropic</translation>
    </message>
    <message>
        <source>Any address, any key</source>
        <translation>N’importe quelle adresse, n’importe quelle clé</translation>
    </message>
    <message>
        <source>Apps on this computer</source>
        <translation>Apps sur cet ordinateur</translation>
    </message>
    <message>
        <source>Apps on this computer · uses your plan</source>
        <translation>Apps sur cet ordinateur · utilisent votre forfait</translation>
    </message>
    <message>
        <source>Apps use their own plans</source>
        <translation>Les apps utilisent leurs propres forfaits</translation>
    </message>
    <message>
        <source>Azure OpenAI</source>
        <translation>Azure OpenAI</translation>
    </message>
    <message>
        <source>BY PROVIDER</source>
        <translation>PAR FOURNISSEUR</translation>
    </message>
    <message>
        <source>Base URL</source>
        <translation>URL de base</translation>
    </message>
    <message>
        <source>Bearer token</source>
        <translation>Jeton Bearer</translation>
    </message>
    <message>
        <source>Change it for one chat at the bottom of the chat</source>
        <translation>Modifiable pour une discussion en bas de celle-ci</translation>
    </message>
    <message>
        <source>Changes to your books</source>
        <translation>Modifications de vos livres</translation>
    </message>
    <message>
        <source>Chat models</source>
        <translation>Modèles de discussion</translation>
    </message>
    <message>
        <source>Check connection</source>
        <translation>Vérifier la connexion</translation>
    </message>
    <message>
        <source>Check my tax codes</source>
        <translation>Vérifier mes codes de taxe</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in /v1, and Kelvo adds the rest.</source>
        <translation>Vérifiez l’URL de base. Elle se termine en général par /v1, et Kelvo ajoute le reste.</translation>
    </message>
    <message>
        <source>Check the key. If it’s right, the provider may want it sent another way: its docs say Bearer, x-api-key or a header name.</source>
        <translation>Vérifiez la clé. Si elle est juste, le fournisseur la veut peut-être envoyée autrement : sa documentation indique Bearer, x-api-key ou un nom d’en-tête.</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Choose a model at the bottom of the chat, or add one in Settings → AI agents.</source>
        <translation>Choisissez un modèle en bas de la discussion, ou ajoutez-en un dans Réglages → Agents IA.</translation>
    </message>
    <message>
        <source>Choose a model for report analysis in Settings → AI agents.</source>
        <translation>Choisissez un modèle pour l’analyse des rapports dans Réglages → Agents IA.</translation>
    </message>
    <message>
        <source>Choose what shows in the chat, and what each costs</source>
        <translation>Choisissez ce qui apparaît dans la discussion, et ce que coûte chacun</translation>
    </message>
    <message>
        <source>Claude models, paid per use to Anthropic</source>
        <translation>Modèles Claude, payés à l’usage à Anthropic</translation>
    </message>
    <message>
        <source>Claude · Anthropic format</source>
        <translation>Claude · format Anthropic</translation>
    </message>
    <message>
        <source>Compare with last period</source>
        <translation>Comparer à la période précédente</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connecté</translation>
    </message>
    <message numerus="yes">
        <source>Connected · %ld models found</source>
        <translation>
            <numerusform>Connecté · %ld modèle trouvé</numerusform>
            <numerusform>Connecté · %ld modèles trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>Connected, but no list of models</source>
        <translation>Connecté, mais sans liste de modèles</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Copy these from the provider’s documentation</source>
        <translation>Copiez-les depuis la documentation du fournisseur</translation>
    </message>
    <message>
        <source>Costs are counted by Kelvo from what each provider reports for every message. Your provider’s bill is the final word.</source>
        <translation>Kelvo compte les coûts d’après ce que chaque fournisseur indique pour chaque message. La facture de votre fournisseur fait foi.</translation>
    </message>
    <message>
        <source>Costs can’t be counted</source>
        <translation>Les coûts ne peuvent pas être comptés</translation>
    </message>
    <message>
        <source>Couldn’t connect</source>
        <translation>Connexion impossible</translation>
    </message>
    <message>
        <source>Couldn’t save the analysis</source>
        <translation>Impossible d’enregistrer l’analyse</translation>
    </message>
    <message>
        <source>Couldn’t start %@: %@</source>
        <translation>Impossible de lancer %@ : %@</translation>
    </message>
    <message>
        <source>Create one at aistudio.google.com → Get API key.</source>
        <translation>Créez-en une sur aistudio.google.com → Get API key.</translation>
    </message>
    <message>
        <source>Create one at console.anthropic.com → API keys.</source>
        <translation>Créez-en une sur console.anthropic.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.groq.com → API keys.</source>
        <translation>Créez-en une sur console.groq.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at console.mistral.ai → API keys.</source>
        <translation>Créez-en une sur console.mistral.ai → API keys.</translation>
    </message>
    <message>
        <source>Create one at openrouter.ai → Keys.</source>
        <translation>Créez-en une sur openrouter.ai → Keys.</translation>
    </message>
    <message>
        <source>Create one at platform.deepseek.com → API keys.</source>
        <translation>Créez-en une sur platform.deepseek.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at platform.openai.com → API keys.</source>
        <translation>Créez-en une sur platform.openai.com → API keys.</translation>
    </message>
    <message>
        <source>Create one at together.ai → Settings → API keys.</source>
        <translation>Créez-en une sur together.ai → Settings → API keys.</translation>
    </message>
    <message>
        <source>Custom header</source>
        <translation>En-tête personnalisé</translation>
    </message>
    <message>
        <source>DeepSeek</source>
        <translation>DeepSeek</translation>
    </message>
    <message>
        <source>DeepSeek · OpenAI format</source>
        <translation>DeepSeek · format OpenAI</translation>
    </message>
    <message>
        <source>Draft a bill from a receipt</source>
        <translation>Préparer une facture fournisseur à partir d’un reçu</translation>
    </message>
    <message>
        <source>Draft a payment reminder</source>
        <translation>Rédiger un rappel de paiement</translation>
    </message>
    <message>
        <source>Draft an entry for a bill I paid</source>
        <translation>Préparer une écriture pour une facture fournisseur que j’ai payée</translation>
    </message>
    <message>
        <source>Explain this month’s profit</source>
        <translation>Expliquer le bénéfice de ce mois-ci</translation>
    </message>
    <message>
        <source>Explain this report</source>
        <translation>Expliquer ce rapport</translation>
    </message>
    <message>
        <source>Explain what changed this month</source>
        <translation>Expliquer ce qui a changé ce mois-ci</translation>
    </message>
    <message>
        <source>Explains reports and finds what changed</source>
        <translation>Explique les rapports et repère ce qui a changé</translation>
    </message>
    <message>
        <source>Extra headers</source>
        <translation>En-têtes supplémentaires</translation>
    </message>
    <message>
        <source>Extra in the address</source>
        <translation>Ajout à l’adresse</translation>
    </message>
    <message>
        <source>Fast open models</source>
        <translation>Modèles ouverts rapides</translation>
    </message>
    <message>
        <source>Find a model</source>
        <translation>Rechercher un modèle</translation>
    </message>
    <message>
        <source>Find payments without an entry</source>
        <translation>Trouver les paiements sans écriture</translation>
    </message>
    <message>
        <source>Find uncategorised or odd entries</source>
        <translation>Trouver les écritures non classées ou inhabituelles</translation>
    </message>
    <message>
        <source>For providers that want something after the address, like Azure’s api-version.</source>
        <translation>Pour les fournisseurs qui veulent quelque chose après l’adresse, comme l’api-version d’Azure.</translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@.</source>
        <translation>
            <numerusform>%ld modèle trouvé chez %@.</numerusform>
            <numerusform>%ld modèles trouvés chez %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Free</source>
        <translation>Gratuit</translation>
    </message>
    <message>
        <source>From the provider’s own settings or dashboard.</source>
        <translation>Dans les réglages ou le tableau de bord du fournisseur.</translation>
    </message>
    <message>
        <source>GPT models, paid per use to OpenAI</source>
        <translation>Modèles GPT, payés à l’usage à OpenAI</translation>
    </message>
    <message>
        <source>GPT · OpenAI format</source>
        <translation>GPT · format OpenAI</translation>
    </message>
    <message>
        <source>Gemini · OpenAI format</source>
        <translation>Gemini · format OpenAI</translation>
    </message>
    <message>
        <source>Give it a name to continue.</source>
        <translation>Donnez-lui un nom pour continuer.</translation>
    </message>
    <message>
        <source>Google Gemini</source>
        <translation>Google Gemini</translation>
    </message>
    <message>
        <source>Groq</source>
        <translation>Groq</translation>
    </message>
    <message>
        <source>Header name</source>
        <translation>Nom de l’en-tête</translation>
    </message>
    <message>
        <source>Help me reconcile this account</source>
        <translation>Aide-moi à rapprocher ce compte</translation>
    </message>
    <message>
        <source>How did we do this month?</source>
        <translation>Comment s’est passé ce mois-ci ?</translation>
    </message>
    <message>
        <source>How long does my cash last?</source>
        <translation>Combien de temps ma trésorerie tient-elle ?</translation>
    </message>
    <message>
        <source>How much should I set aside for tax?</source>
        <translation>Combien devrais-je mettre de côté pour les impôts ?</translation>
    </message>
    <message>
        <source>How much tax should I set aside?</source>
        <translation>Combien d’impôts devrais-je mettre de côté ?</translation>
    </message>
    <message>
        <source>How to install</source>
        <translation>Comment l’installer</translation>
    </message>
    <message>
        <source>INPUT / 1M</source>
        <translation>ENTRÉE / 1 M</translation>
    </message>
    <message>
        <source>Import a bank statement</source>
        <translation>Importer un relevé bancaire</translation>
    </message>
    <message>
        <source>In the Azure portal: your resource → Keys and Endpoint. Put your resource name in the address.</source>
        <translation>Dans le portail Azure : votre ressource → Keys and Endpoint. Mettez le nom de votre ressource dans l’adresse.</translation>
    </message>
    <message>
        <source>It can answer questions, but can’t read or change your books. Try another model in the next step.</source>
        <translation>Il peut répondre aux questions, mais ne peut ni lire ni modifier vos livres. Essayez un autre modèle à l’étape suivante.</translation>
    </message>
    <message>
        <source>Its key is deleted from this computer’s keyring. Chats you had with it stay.</source>
        <translation>Sa clé est supprimée du trousseau de cet ordinateur. Vos discussions avec lui restent.</translation>
    </message>
    <message>
        <source>Kelvo adds /chat/completions and /models to it.</source>
        <translation>Kelvo y ajoute /chat/completions et /models.</translation>
    </message>
    <message>
        <source>Kelvo adds /messages and /models to it.</source>
        <translation>Kelvo y ajoute /messages et /models.</translation>
    </message>
    <message>
        <source>Kept in this computer’s keyring.</source>
        <translation>Conservée dans le trousseau de cet ordinateur.</translation>
    </message>
    <message numerus="yes">
        <source>Key works · tools work · %ld models found</source>
        <translation>
            <numerusform>La clé fonctionne · les outils fonctionnent · %ld modèle trouvé</numerusform>
            <numerusform>La clé fonctionne · les outils fonctionnent · %ld modèles trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>Key works, but the model can’t use tools</source>
        <translation>La clé fonctionne, mais le modèle ne peut pas utiliser d’outils</translation>
    </message>
    <message>
        <source>Key ••••%@</source>
        <translation>Clé ••••%@</translation>
    </message>
    <message>
        <source>LM Studio</source>
        <translation>LM Studio</translation>
    </message>
    <message>
        <source>Local model</source>
        <translation>Modèle local</translation>
    </message>
    <message>
        <source>MESSAGES</source>
        <translation>MESSAGES</translation>
    </message>
    <message>
        <source>MODEL</source>
        <translation>MODÈLE</translation>
    </message>
    <message>
        <source>Many companies, one key</source>
        <translation>Plusieurs entreprises, une clé</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Mistral</source>
        <translation>Mistral</translation>
    </message>
    <message>
        <source>Mistral · OpenAI format</source>
        <translation>Mistral · format OpenAI</translation>
    </message>
    <message>
        <source>Model for new chats</source>
        <translation>Modèle des nouvelles discussions</translation>
    </message>
    <message>
        <source>Model for report analysis</source>
        <translation>Modèle de l’analyse des rapports</translation>
    </message>
    <message>
        <source>Model name, as the docs write it</source>
        <translation>Nom du modèle, tel qu’écrit dans la documentation</translation>
    </message>
    <message>
        <source>Models differ in what they can do. Larger ones follow accounting rules more carefully; small or cheap ones may misread a request or pick the wrong account. Whatever a model changes is marked and can be undone in Activity.</source>
        <translation>Les modèles n’ont pas tous les mêmes capacités. Les plus grands suivent les règles comptables avec plus de soin ; les petits ou bon marché peuvent mal comprendre une demande ou choisir le mauvais compte. Tout ce qu’un modèle modifie est signalé et peut être annulé dans Activité.</translation>
    </message>
    <message>
        <source>Monthly limit</source>
        <translation>Limite mensuelle</translation>
    </message>
    <message>
        <source>Most providers copy OpenAI’s format: their docs say “OpenAI-compatible”.</source>
        <translation>La plupart des fournisseurs reprennent le format d’OpenAI : leur documentation indique « compatible OpenAI ».</translation>
    </message>
    <message>
        <source>Most used</source>
        <translation>Le plus utilisé</translation>
    </message>
    <message>
        <source>No answer after %ld seconds</source>
        <translation>Pas de réponse après %ld secondes</translation>
    </message>
    <message>
        <source>No key saved</source>
        <translation>Aucune clé enregistrée</translation>
    </message>
    <message>
        <source>No price yet</source>
        <translation>Pas encore de prix</translation>
    </message>
    <message>
        <source>Not found on this computer</source>
        <translation>Introuvable sur cet ordinateur</translation>
    </message>
    <message>
        <source>Not offered</source>
        <translation>Non proposé</translation>
    </message>
    <message>
        <source>Nothing answered at %@ (404)</source>
        <translation>Rien n’a répondu à %@ (404)</translation>
    </message>
    <message>
        <source>Nothing leaves this computer. Local models are usually slower and less capable than the large online ones, so results can differ: check what they change.</source>
        <translation>Rien ne quitte cet ordinateur. Les modèles locaux sont en général plus lents et moins capables que les grands modèles en ligne, les résultats peuvent donc varier : vérifiez ce qu’ils modifient.</translation>
    </message>
    <message>
        <source>OUTPUT / 1M</source>
        <translation>SORTIE / 1 M</translation>
    </message>
    <message>
        <source>Ollama</source>
        <translation>Ollama</translation>
    </message>
    <message>
        <source>Ollama or LM Studio, running on this computer</source>
        <translation>Ollama ou LM Studio, sur cet ordinateur</translation>
    </message>
    <message>
        <source>On this computer</source>
        <translation>Sur cet ordinateur</translation>
    </message>
    <message>
        <source>On this computer · counts toward your ChatGPT plan</source>
        <translation>Sur cet ordinateur · compte dans votre forfait ChatGPT</translation>
    </message>
    <message>
        <source>On this computer · free</source>
        <translation>Sur cet ordinateur · gratuit</translation>
    </message>
    <message>
        <source>On this computer · free, books never leave</source>
        <translation>Sur cet ordinateur · gratuit, les livres ne sortent jamais</translation>
    </message>
    <message>
        <source>One key for models from many companies</source>
        <translation>Une clé pour les modèles de nombreuses entreprises</translation>
    </message>
    <message>
        <source>Open models</source>
        <translation>Modèles ouverts</translation>
    </message>
    <message>
        <source>OpenAI</source>
        <translation>OpenAI</translation>
    </message>
    <message>
        <source>OpenAI format</source>
        <translation>Format OpenAI</translation>
    </message>
    <message>
        <source>OpenAI-compatible</source>
        <translation>Compatible OpenAI</translation>
    </message>
    <message>
        <source>OpenRouter</source>
        <translation>OpenRouter</translation>
    </message>
    <message>
        <source>Other provider</source>
        <translation>Autre fournisseur</translation>
    </message>
    <message>
        <source>Paid per use to %@</source>
        <translation>Payé à l’usage à %@</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Paste the key</source>
        <translation>Collez la clé</translation>
    </message>
    <message>
        <source>Paste the key to continue.</source>
        <translation>Collez la clé pour continuer.</translation>
    </message>
    <message>
        <source>Pick a provider to continue.</source>
        <translation>Choisissez un fournisseur pour continuer.</translation>
    </message>
    <message>
        <source>Prices are in US dollars per million tokens, from the provider’s price page. Leave them empty if you don’t know: the chat still works, it just can’t count the cost.</source>
        <translation>Les prix sont en dollars américains par million de jetons, d’après la page des tarifs du fournisseur. Laissez-les vides si vous ne les connaissez pas : la discussion fonctionne quand même, elle ne peut simplement pas compter le coût.</translation>
    </message>
    <message>
        <source>Private</source>
        <translation>Privé</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Recommended</source>
        <translation>Recommandé</translation>
    </message>
    <message>
        <source>Reset to %@’s</source>
        <translation>Rétablir ceux de %@</translation>
    </message>
    <message>
        <source>Runs on this computer. Free, and your books never leave.</source>
        <translation>Fonctionne sur cet ordinateur. Gratuit, et vos livres ne sortent jamais.</translation>
    </message>
    <message>
        <source>Saved · ••••%@ (paste to replace)</source>
        <translation>Enregistrée · ••••%@ (collez pour remplacer)</translation>
    </message>
    <message>
        <source>Send the key as</source>
        <translation>Envoyer la clé en tant que</translation>
    </message>
    <message>
        <source>Set up</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <source>Signed in on this computer · Opus, Sonnet, Haiku · counts toward your Claude plan</source>
        <translation>Connecté sur cet ordinateur · Opus, Sonnet, Haiku · compte dans votre forfait Claude</translation>
    </message>
    <message>
        <source>Spent with API keys</source>
        <translation>Dépensé avec les clés d’API</translation>
    </message>
    <message>
        <source>Split an invoice into payments</source>
        <translation>Échelonner une facture en paiements</translation>
    </message>
    <message>
        <source>Start from a provider you know, or any other. Every field stays editable.</source>
        <translation>Partez d’un fournisseur connu, ou de n’importe quel autre. Tous les champs restent modifiables.</translation>
    </message>
    <message>
        <source>Stress-test my scenario: what could break it?</source>
        <translation>Mettre mon scénario à l’épreuve : qu’est-ce qui pourrait le faire échouer ?</translation>
    </message>
    <message>
        <source>Suggest 3 goals for my business</source>
        <translation>Proposer 3 objectifs pour mon entreprise</translation>
    </message>
    <message>
        <source>Suggest budgets from my spending</source>
        <translation>Proposer des budgets d’après mes dépenses</translation>
    </message>
    <message>
        <source>Summarise this month’s spending</source>
        <translation>Résumer les dépenses de ce mois-ci</translation>
    </message>
    <message>
        <source>Switch to %@</source>
        <translation>Passer à %@</translation>
    </message>
    <message>
        <source>THIS MONTH</source>
        <translation>CE MOIS-CI</translation>
    </message>
    <message>
        <source>TOOLS</source>
        <translation>OUTILS</translation>
    </message>
    <message>
        <source>That draft is no longer waiting.</source>
        <translation>Ce brouillon n’est plus en attente.</translation>
    </message>
    <message>
        <source>The %@ limit can’t be counted</source>
        <translation>La limite de %@ ne peut pas être comptée</translation>
    </message>
    <message>
        <source>The chat stops and asks before this key goes over. Empty means no limit.</source>
        <translation>La discussion s’arrête et demande avant que cette clé ne dépasse. Vide signifie sans limite.</translation>
    </message>
    <message>
        <source>The key for %@ is missing. Add it again in Settings → AI agents.</source>
        <translation>La clé de %@ est manquante. Ajoutez-la de nouveau dans Réglages → Agents IA.</translation>
    </message>
    <message>
        <source>The key goes in this header, as it is.</source>
        <translation>La clé va dans cet en-tête, telle quelle.</translation>
    </message>
    <message>
        <source>The key was refused (401)</source>
        <translation>La clé a été refusée (401)</translation>
    </message>
    <message>
        <source>The reply wasn’t in the format chosen</source>
        <translation>La réponse n’était pas au format choisi</translation>
    </message>
    <message>
        <source>The service is slow or down. Try again later; nothing was saved.</source>
        <translation>Le service est lent ou indisponible. Réessayez plus tard ; rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name in the next step, as its docs write them.</source>
        <translation>Ce fournisseur ne publie pas ses modèles. Ajoutez-les par leur nom à l’étape suivante, tels que sa documentation les écrit.</translation>
    </message>
    <message>
        <source>This provider doesn’t publish its models. Add them by name, as its docs write them.</source>
        <translation>Ce fournisseur ne publie pas ses modèles. Ajoutez-les par leur nom, tels que sa documentation les écrit.</translation>
    </message>
    <message>
        <source>This provider may use the other format.</source>
        <translation>Ce fournisseur utilise peut-être l’autre format.</translation>
    </message>
    <message>
        <source>Together</source>
        <translation>Together</translation>
    </message>
    <message>
        <source>Tools: whether the model can use Kelvo’s tools, from one tiny test call. A model without tools can still answer questions, but can’t read or change your books.</source>
        <translation>Outils : si le modèle peut utiliser les outils de Kelvo, d’après un tout petit appel de test. Un modèle sans outils peut toujours répondre aux questions, mais ne peut ni lire ni modifier vos livres.</translation>
    </message>
    <message>
        <source>Try %@</source>
        <translation>Essayer %@</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Usage</source>
        <translation>Utilisation</translation>
    </message>
    <message>
        <source>Usage this month</source>
        <translation>Utilisation ce mois-ci</translation>
    </message>
    <message>
        <source>Use an AI app already signed in on this computer, or your own API key. You can switch any time from the chat.</source>
        <translation>Utilisez une app d’IA déjà connectée sur cet ordinateur, ou votre propre clé d’API. Vous pouvez changer à tout moment depuis la discussion.</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>What do I have to pay this week?</source>
        <translation>Que dois-je payer cette semaine ?</translation>
    </message>
    <message>
        <source>What drives recurring revenue?</source>
        <translation>Qu’est-ce qui porte le chiffre d’affaires récurrent ?</translation>
    </message>
    <message>
        <source>What should I look at?</source>
        <translation>Sur quoi devrais-je me pencher ?</translation>
    </message>
    <message>
        <source>What’s due next?</source>
        <translation>Qu’est-ce qui arrive à échéance ensuite ?</translation>
    </message>
    <message>
        <source>What’s overdue?</source>
        <translation>Qu’est-ce qui est en retard ?</translation>
    </message>
    <message>
        <source>Which goal is most at risk?</source>
        <translation>Quel objectif est le plus menacé ?</translation>
    </message>
    <message>
        <source>Which invoices are overdue?</source>
        <translation>Quelles factures sont en retard ?</translation>
    </message>
    <message>
        <source>Which vendors cost the most?</source>
        <translation>Quels fournisseurs coûtent le plus ?</translation>
    </message>
    <message>
        <source>Who should I chase first?</source>
        <translation>Qui devrais-je relancer en premier ?</translation>
    </message>
    <message>
        <source>Why did costs move?</source>
        <translation>Pourquoi les coûts ont-ils bougé ?</translation>
    </message>
    <message>
        <source>With an API key, what the chat reads from your books goes to that provider, as with any AI app. Keys stay in this computer’s keyring: never in the books file, never in backups, never shown to agents. Hidden accounts stay hidden.</source>
        <translation>Avec une clé d’API, ce que la discussion lit dans vos livres part chez ce fournisseur, comme avec toute app d’IA. Les clés restent dans le trousseau de cet ordinateur : jamais dans le fichier des livres, jamais dans les sauvegardes, jamais montrées aux agents. Les comptes masqués restent masqués.</translation>
    </message>
    <message>
        <source>Write a progress note on my goals</source>
        <translation>Rédiger un point d’étape sur mes objectifs</translation>
    </message>
    <message>
        <source>X-Api-Key</source>
        <translation>X-Api-Key</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Your ChatGPT plan</source>
        <translation>Votre forfait ChatGPT</translation>
    </message>
    <message>
        <source>Your Claude plan</source>
        <translation>Votre forfait Claude</translation>
    </message>
    <message>
        <source>Your company’s Azure</source>
        <translation>L’Azure de votre entreprise</translation>
    </message>
    <message>
        <source>Your plan</source>
        <translation>Votre forfait</translation>
    </message>
    <message>
        <source>e.g. the provider’s name</source>
        <translation>p. ex. le nom du fournisseur</translation>
    </message>
    <message>
        <source>https://api.example.com/v1</source>
        <translation>https://api.example.com/v1</translation>
    </message>
    <message numerus="yes">
        <source>in %ld chats</source>
        <translation>
            <numerusform>dans %ld discussion</numerusform>
            <numerusform>dans %ld discussions</numerusform>
        </translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
    <message>
        <source>only if the docs say so</source>
        <translation>seulement si la documentation le demande</translation>
    </message>
    <message>
        <source>the keyring did not answer</source>
        <translation>le trousseau n’a pas répondu</translation>
    </message>
    <message>
        <source>x-api-key</source>
        <translation>x-api-key</translation>
    </message>
    <message>
        <source>—</source>
        <translation>—</translation>
    </message>
    <message>
        <source>Kelvo keeps API keys only in this computer’s keyring, and no keyring could keep this one. Start a Secret Service such as GNOME Keyring or KWallet, then save the key again.</source>
        <translation>Kelvo ne conserve les clés d’API que dans le trousseau de cet ordinateur, et aucun trousseau n’a pu garder celle-ci. Lancez un Secret Service comme GNOME Keyring ou KWallet, puis enregistrez la clé à nouveau.</translation>
    </message>
    <message>
        <source>%@ (copy)</source>
        <translation>%@ (copie)</translation>
    </message>
    <message>
        <source>%@ of %ld</source>
        <translation>%@ sur %ld</translation>
    </message>
    <message>
        <source>%@ · since %@</source>
        <translation>%@ · depuis le %@</translation>
    </message>
    <message>
        <source>%ld active</source>
        <translation>%ld actifs</translation>
    </message>
    <message numerus="yes">
        <source>%ld bills, entered (post to the books)</source>
        <translation>
            <numerusform>%ld facture fournisseur, saisie (comptabilisée)</numerusform>
            <numerusform>%ld factures fournisseur, saisies (comptabilisées)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld d ago</source>
        <translation>
            <numerusform>il y a %ld j</numerusform>
            <numerusform>il y a %ld j</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld dates</source>
        <translation>
            <numerusform>%ld date</numerusform>
            <numerusform>%ld dates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days to pay</source>
        <translation>
            <numerusform>%ld jour pour payer</numerusform>
            <numerusform>%ld jours pour payer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft bills</source>
        <translation>
            <numerusform>%ld brouillon de facture fournisseur</numerusform>
            <numerusform>%ld brouillons de facture fournisseur</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries</source>
        <translation>
            <numerusform>%ld brouillon d’écriture</numerusform>
            <numerusform>%ld brouillons d’écriture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm</source>
        <translation>
            <numerusform>%ld brouillon d’écriture à confirmer</numerusform>
            <numerusform>%ld brouillons d’écriture à confirmer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices</source>
        <translation>
            <numerusform>%ld brouillon de facture</numerusform>
            <numerusform>%ld brouillons de facture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts it made are waiting for you. They aren’t in the books until you confirm them.</source>
        <translation>
            <numerusform>%ld brouillon créé vous attend. Il n’est pas dans les comptes tant que vous ne le confirmez pas.</numerusform>
            <numerusform>%ld brouillons créés vous attendent. Ils ne sont pas dans les comptes tant que vous ne les confirmez pas.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts to confirm</source>
        <translation>
            <numerusform>%ld brouillon à confirmer</numerusform>
            <numerusform>%ld brouillons à confirmer</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld due</source>
        <translation>%ld dus</translation>
    </message>
    <message>
        <source>%ld ended</source>
        <translation>%ld terminés</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded</source>
        <translation>
            <numerusform>%ld écriture enregistrée</numerusform>
            <numerusform>%ld écritures enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries, recorded</source>
        <translation>
            <numerusform>%ld écriture, enregistrée</numerusform>
            <numerusform>%ld écritures, enregistrées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, issued (post to the books)</source>
        <translation>
            <numerusform>%ld facture, émise (comptabilisée)</numerusform>
            <numerusform>%ld factures, émises (comptabilisées)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items</source>
        <translation>
            <numerusform>%ld élément</numerusform>
            <numerusform>%ld éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld items post now, as they are set to record them.</source>
        <translation>
            <numerusform>%ld élément est comptabilisé maintenant, car il est réglé pour s’enregistrer.</numerusform>
            <numerusform>%ld éléments sont comptabilisés maintenant, car ils sont réglés pour s’enregistrer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld left</source>
        <translation>
            <numerusform>encore %ld</numerusform>
            <numerusform>%ld restants</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld</source>
        <translation>%ld sur %ld</translation>
    </message>
    <message>
        <source>%ld of %ld made · %ld left · %@ to come</source>
        <translation>%ld sur %ld créés · %ld restants · %@ à venir</translation>
    </message>
    <message>
        <source>%ld paused</source>
        <translation>%ld en pause</translation>
    </message>
    <message>
        <source>%ld to make · up to today</source>
        <translation>%ld à créer · jusqu’à aujourd’hui</translation>
    </message>
    <message>
        <source>1 bill entered</source>
        <translation>1 facture fournisseur saisie</translation>
    </message>
    <message>
        <source>1 draft entry to confirm in Transactions</source>
        <translation>1 brouillon d’écriture à confirmer dans Opérations</translation>
    </message>
    <message>
        <source>1 draft invoice or bill</source>
        <translation>1 brouillon de facture ou de facture fournisseur</translation>
    </message>
    <message>
        <source>1 entry recorded now</source>
        <translation>1 écriture enregistrée maintenant</translation>
    </message>
    <message>
        <source>1 invoice issued</source>
        <translation>1 facture émise</translation>
    </message>
    <message>
        <source>A reminder makes nothing.</source>
        <translation>Un rappel ne crée rien.</translation>
    </message>
    <message>
        <source>A supplier’s bill on each date, due on its terms, so it shows in what you owe.</source>
        <translation>Une facture fournisseur à chaque date, due selon ses conditions, pour qu’elle apparaisse dans ce que vous devez.</translation>
    </message>
    <message>
        <source>A transfer between your own accounts: no money comes in or goes out, so it’s in neither monthly total. Planner still moves it between the two balances.</source>
        <translation>Un virement entre vos propres comptes : aucun argent n’entre ni ne sort, il ne compte donc dans aucun total mensuel. Le planificateur le déplace tout de même entre les deux soldes.</translation>
    </message>
    <message>
        <source>Active [tab]</source>
        <translation>Actifs</translation>
    </message>
    <message>
        <source>Add %@ to save.</source>
        <translation>Ajoutez %@ pour enregistrer.</translation>
    </message>
    <message>
        <source>Add rent, payroll, subscriptions or retainers. They fill your calendar and create drafts when due.</source>
        <translation>Ajoutez loyer, salaires, abonnements ou forfaits. Ils remplissent votre calendrier et créent des brouillons à l’échéance.</translation>
    </message>
    <message>
        <source>After</source>
        <translation>Après</translation>
    </message>
    <message numerus="yes">
        <source>After %ld times</source>
        <translation>
            <numerusform>Après %ld fois</numerusform>
            <numerusform>Après %ld fois</numerusform>
        </translation>
    </message>
    <message>
        <source>All [recurring tab]</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>All in Bills</source>
        <translation>Toutes dans Factures fournisseur</translation>
    </message>
    <message>
        <source>All in Invoices</source>
        <translation>Toutes dans Factures</translation>
    </message>
    <message>
        <source>All in Transactions</source>
        <translation>Toutes dans Opérations</translation>
    </message>
    <message>
        <source>All kinds</source>
        <translation>Tous les types</translation>
    </message>
    <message>
        <source>An item ends on its end date, after its last time, or when you end it now. It keeps its history here.</source>
        <translation>Un élément se termine à sa date de fin, après sa dernière fois ou quand vous le terminez maintenant. Il garde son historique ici.</translation>
    </message>
    <message>
        <source>Another change reached “%@” after this editor opened, from an agent, an undo or another program. Saving replaces it with what you typed here.</source>
        <translation>Une autre modification a atteint « %@ » après l’ouverture de cet éditeur, d’un agent, d’une annulation ou d’un autre programme. Enregistrer la remplace par ce que vous avez saisi ici.</translation>
    </message>
    <message>
        <source>Arrives as</source>
        <translation>Arrive comme</translation>
    </message>
    <message>
        <source>Bills a customer on each date from these lines. Invoices already made stay as they are.</source>
        <translation>Facture un client à chaque date à partir de ces lignes. Les factures déjà créées restent telles quelles.</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Changes apply from the next run, %@.</source>
        <translation>Les changements s’appliquent à partir de la prochaine exécution, %@.</translation>
    </message>
    <message>
        <source>Changes apply from the next run.</source>
        <translation>Les changements s’appliquent à partir de la prochaine exécution.</translation>
    </message>
    <message>
        <source>Choose account · e.g. 1010 · Bank</source>
        <translation>Choisir un compte · ex. 1010 · Banque</translation>
    </message>
    <message>
        <source>Choose account · e.g. 6200 · Rent</source>
        <translation>Choisir un compte · ex. 6200 · Loyer</translation>
    </message>
    <message>
        <source>Choose customer</source>
        <translation>Choisir un client</translation>
    </message>
    <message>
        <source>Choose supplier</source>
        <translation>Choisir un fournisseur</translation>
    </message>
    <message>
        <source>Clear filter</source>
        <translation>Effacer le filtre</translation>
    </message>
    <message>
        <source>Couldn’t create it</source>
        <translation>Impossible de le créer</translation>
    </message>
    <message>
        <source>Couldn’t end it</source>
        <translation>Impossible de le terminer</translation>
    </message>
    <message>
        <source>Couldn’t skip it</source>
        <translation>Impossible de l’ignorer</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>Mise à jour impossible</translation>
    </message>
    <message>
        <source>Create %ld</source>
        <translation>Créer %ld</translation>
    </message>
    <message>
        <source>Create %ld due from %ld items</source>
        <translation>Créer %ld dus pour %ld éléments</translation>
    </message>
    <message>
        <source>Create %ld due…</source>
        <translation>Créer %ld dus…</translation>
    </message>
    <message>
        <source>Create a draft</source>
        <translation>Créer un brouillon</translation>
    </message>
    <message>
        <source>Create now</source>
        <translation>Créer maintenant</translation>
    </message>
    <message>
        <source>Delete “%@”?</source>
        <translation>Supprimer « %@ » ?</translation>
    </message>
    <message>
        <source>Draft to check</source>
        <translation>Brouillon à vérifier</translation>
    </message>
    <message>
        <source>Drafts don’t touch the books until you confirm them.</source>
        <translation>Les brouillons ne touchent pas les comptes tant que vous ne les confirmez pas.</translation>
    </message>
    <message>
        <source>Drafts in Transactions</source>
        <translation>Brouillons dans Opérations</translation>
    </message>
    <message>
        <source>Due [recurring]</source>
        <translation>Dû</translation>
    </message>
    <message>
        <source>Due now [recurring]</source>
        <translation>À faire maintenant</translation>
    </message>
    <message>
        <source>Due on receipt</source>
        <translation>Payable à réception</translation>
    </message>
    <message>
        <source>Each bill (%@)</source>
        <translation>Chaque facture fournisseur (%@)</translation>
    </message>
    <message>
        <source>Each invoice (%@)</source>
        <translation>Chaque facture (%@)</translation>
    </message>
    <message>
        <source>Each one is made at the rate in your books on its date; this is the fallback.</source>
        <translation>Chacune est créée au taux de vos comptes à sa date ; celui-ci sert de secours.</translation>
    </message>
    <message>
        <source>Each run</source>
        <translation>Chaque exécution</translation>
    </message>
    <message>
        <source>Each run %@</source>
        <translation>Chaque exécution %@</translation>
    </message>
    <message>
        <source>Each run %@ ≈ %@</source>
        <translation>Chaque exécution %@ ≈ %@</translation>
    </message>
    <message>
        <source>Each run waits as a draft with the last amount; the forecast uses the average of the last three.</source>
        <translation>Chaque exécution attend en brouillon avec le dernier montant ; la prévision utilise la moyenne des trois derniers.</translation>
    </message>
    <message>
        <source>Edit “%@”</source>
        <translation>Modifier « %@ »</translation>
    </message>
    <message>
        <source>Edit…</source>
        <translation>Modifier…</translation>
    </message>
    <message>
        <source>End now</source>
        <translation>Terminer maintenant</translation>
    </message>
    <message>
        <source>End now…</source>
        <translation>Terminer maintenant…</translation>
    </message>
    <message>
        <source>End “%@” now?</source>
        <translation>Terminer « %@ » maintenant ?</translation>
    </message>
    <message>
        <source>Ended</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Ended %@</source>
        <translation>Terminé le %@</translation>
    </message>
    <message>
        <source>Ended [tab]</source>
        <translation>Terminés</translation>
    </message>
    <message>
        <source>Ended after its last time. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Terminé après sa dernière fois. Il ne crée plus rien et ne compte dans aucun total. Prolongez-le pour recommencer à la prochaine date.</translation>
    </message>
    <message>
        <source>Ended on its end date, %@. It makes nothing more and is in no total. Extend it to start again from the next date.</source>
        <translation>Terminé à sa date de fin, %@. Il ne crée plus rien et ne compte dans aucun total. Prolongez-le pour recommencer à la prochaine date.</translation>
    </message>
    <message>
        <source>Ends</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Enter it</source>
        <translation>La saisir</translation>
    </message>
    <message>
        <source>Entries · money out</source>
        <translation>Écritures · sorties</translation>
    </message>
    <message>
        <source>Entry</source>
        <translation>Écriture</translation>
    </message>
    <message numerus="yes">
        <source>Every %ld months on the %@</source>
        <translation>
            <numerusform>Chaque mois le %2$@</numerusform>
            <numerusform>Tous les %ld mois le %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks on %@</source>
        <translation>
            <numerusform>Chaque semaine le %2$@</numerusform>
            <numerusform>Toutes les %ld semaines le %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld weeks, %@</source>
        <translation>
            <numerusform>Chaque semaine, %2$@</numerusform>
            <numerusform>Toutes les %ld semaines, %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Every %ld years on %@</source>
        <translation>
            <numerusform>Chaque année le %2$@</numerusform>
            <numerusform>Tous les %ld ans le %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Every item is paused or has ended.</source>
        <translation>Chaque élément est en pause ou terminé.</translation>
    </message>
    <message>
        <source>Everything due up to today, %@. Untick what you don’t want now: it stays due.</source>
        <translation>Tout ce qui est dû jusqu’à aujourd’hui, %@. Décochez ce que vous ne voulez pas maintenant : cela reste dû.</translation>
    </message>
    <message>
        <source>Extend…</source>
        <translation>Prolonger…</translation>
    </message>
    <message>
        <source>For (debit)</source>
        <translation>Pour (débit)</translation>
    </message>
    <message>
        <source>Friday before</source>
        <translation>Vendredi avant</translation>
    </message>
    <message>
        <source>From Bills: costs recorded as entries rather than bills, such as payroll, cleaning and software paid by card.</source>
        <translation>Depuis Factures fournisseur : dépenses enregistrées en écritures plutôt qu’en factures, comme les salaires, le ménage et les logiciels payés par carte.</translation>
    </message>
    <message>
        <source>If it falls on a weekend</source>
        <translation>S’il tombe un week-end</translation>
    </message>
    <message>
        <source>If resumed</source>
        <translation>En cas de reprise</translation>
    </message>
    <message>
        <source>In / mo</source>
        <translation>Entrées / mois</translation>
    </message>
    <message>
        <source>Issue it</source>
        <translation>L’émettre</translation>
    </message>
    <message>
        <source>It stops today. What it already made stays in the books. You can extend it later from the Ended tab.</source>
        <translation>Il s’arrête aujourd’hui. Ce qu’il a déjà créé reste dans les comptes. Vous pourrez le prolonger plus tard depuis l’onglet Terminés.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast.</source>
        <translation>Ses dates futures quittent le calendrier et la prévision.</translation>
    </message>
    <message>
        <source>Its future dates leave the calendar and forecast. What it made stays in the books, but loses its link to this item. End now keeps the item and its history.</source>
        <translation>Ses dates futures quittent le calendrier et la prévision. Ce qu’il a créé reste dans les comptes, mais perd son lien avec cet élément. Terminer maintenant garde l’élément et son historique.</translation>
    </message>
    <message>
        <source>Keep the date</source>
        <translation>Garder la date</translation>
    </message>
    <message>
        <source>Made %ld, last %@</source>
        <translation>%ld créés, dernier le %@</translation>
    </message>
    <message>
        <source>Made %ld: %@.</source>
        <translation>%ld créés : %@.</translation>
    </message>
    <message>
        <source>Makes an entry, an invoice or a bill on each date. Nothing is made until the first date.</source>
        <translation>Crée une écriture, une facture ou une facture fournisseur à chaque date. Rien n’est créé avant la première date.</translation>
    </message>
    <message>
        <source>Monday after</source>
        <translation>Lundi après</translation>
    </message>
    <message>
        <source>Money in / month</source>
        <translation>Entrées / mois</translation>
    </message>
    <message>
        <source>Money out / month</source>
        <translation>Sorties / mois</translation>
    </message>
    <message>
        <source>Money out · next 7 days</source>
        <translation>Sorties · 7 prochains jours</translation>
    </message>
    <message>
        <source>Monthly on the %@</source>
        <translation>Tous les mois le %@</translation>
    </message>
    <message>
        <source>Moving it moves the runs after it.</source>
        <translation>Le déplacer déplace les exécutions suivantes.</translation>
    </message>
    <message>
        <source>Needed to save</source>
        <translation>Requis pour enregistrer</translation>
    </message>
    <message>
        <source>Net / mo</source>
        <translation>Net / mois</translation>
    </message>
    <message>
        <source>Net / month</source>
        <translation>Net / mois</translation>
    </message>
    <message>
        <source>Never</source>
        <translation>Jamais</translation>
    </message>
    <message>
        <source>New recurring</source>
        <translation>Nouvel élément récurrent</translation>
    </message>
    <message>
        <source>Next %@</source>
        <translation>Prochaine %@</translation>
    </message>
    <message>
        <source>Next %@ won’t be made</source>
        <translation>La prochaine, %@, ne sera pas créée</translation>
    </message>
    <message>
        <source>Next on</source>
        <translation>Prochaine le</translation>
    </message>
    <message>
        <source>Next runs</source>
        <translation>Prochaines exécutions</translation>
    </message>
    <message>
        <source>No recurring items</source>
        <translation>Aucun élément récurrent</translation>
    </message>
    <message>
        <source>None to come.</source>
        <translation>Plus rien à venir.</translation>
    </message>
    <message>
        <source>Nothing active</source>
        <translation>Rien d’actif</translation>
    </message>
    <message>
        <source>Nothing ended</source>
        <translation>Rien de terminé</translation>
    </message>
    <message>
        <source>Nothing is made for dates in closed periods.</source>
        <translation>Rien n’est créé pour les dates des périodes clôturées.</translation>
    </message>
    <message>
        <source>Nothing made yet.</source>
        <translation>Rien de créé pour l’instant.</translation>
    </message>
    <message>
        <source>Nothing made yet. The first will be on %@.</source>
        <translation>Rien de créé pour l’instant. Le premier sera le %@.</translation>
    </message>
    <message>
        <source>Nothing paused</source>
        <translation>Rien en pause</translation>
    </message>
    <message>
        <source>Nothing was made: every date is in a closed period.</source>
        <translation>Rien n’a été créé : chaque date est dans une période clôturée.</translation>
    </message>
    <message>
        <source>Numbered and posted on the date.</source>
        <translation>Numérotée et comptabilisée à la date.</translation>
    </message>
    <message>
        <source>On %@</source>
        <translation>Le %@</translation>
    </message>
    <message>
        <source>Only a reminder: nothing is made. You record it yourself when it’s paid.</source>
        <translation>Un simple rappel : rien n’est créé. Vous l’enregistrez vous-même une fois payé.</translation>
    </message>
    <message>
        <source>Only a reminder; you record it yourself.</source>
        <translation>Un simple rappel ; vous l’enregistrez vous-même.</translation>
    </message>
    <message>
        <source>Optional</source>
        <translation>Facultatif</translation>
    </message>
    <message>
        <source>Out / mo</source>
        <translation>Sorties / mois</translation>
    </message>
    <message>
        <source>Out · 7 d</source>
        <translation>Sorties · 7 j</translation>
    </message>
    <message>
        <source>Paid from (credit)</source>
        <translation>Payé depuis (crédit)</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Mettre en pause</translation>
    </message>
    <message>
        <source>Pause an item to stop it making anything for a while. It keeps its schedule and shows here until you resume it.</source>
        <translation>Mettez un élément en pause pour qu’il ne crée rien pendant un temps. Il garde son calendrier et reste ici jusqu’à sa reprise.</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused [tab]</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Paused · nothing is made until you resume it</source>
        <translation>En pause · rien n’est créé avant la reprise</translation>
    </message>
    <message>
        <source>Paused: nothing is made while it’s paused, and it’s in no total. Resume picks up at the next date after today; the dates in between aren’t made.</source>
        <translation>En pause : rien n’est créé pendant la pause, et il ne compte dans aucun total. La reprise commence à la prochaine date après aujourd’hui ; les dates intermédiaires ne sont pas créées.</translation>
    </message>
    <message>
        <source>Payment terms</source>
        <translation>Conditions de paiement</translation>
    </message>
    <message>
        <source>Payroll, fees, transfers between your accounts. For a supplier’s cost, a bill keeps track of what you owe.</source>
        <translation>Salaires, frais, virements entre vos comptes. Pour une dépense fournisseur, une facture fournisseur suit ce que vous devez.</translation>
    </message>
    <message>
        <source>Posted</source>
        <translation>Comptabilisée</translation>
    </message>
    <message>
        <source>Posted to what you owe on the date.</source>
        <translation>Comptabilisée dans ce que vous devez à la date.</translation>
    </message>
    <message>
        <source>Posts on the date without asking.</source>
        <translation>Comptabilise à la date sans demander.</translation>
    </message>
    <message>
        <source>Ran</source>
        <translation>A couru</translation>
    </message>
    <message>
        <source>Reference or PO</source>
        <translation>Référence ou bon de commande</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Reminders (nothing is made)</source>
        <translation>Rappels (rien n’est créé)</translation>
    </message>
    <message>
        <source>Remove line</source>
        <translation>Retirer la ligne</translation>
    </message>
    <message>
        <source>Repeat %@</source>
        <translation>Répéter %@</translation>
    </message>
    <message>
        <source>Repeated</source>
        <translation>S’est répété</translation>
    </message>
    <message>
        <source>Repeating bill</source>
        <translation>Facture fournisseur récurrente</translation>
    </message>
    <message>
        <source>Repeating entry</source>
        <translation>Écriture récurrente</translation>
    </message>
    <message>
        <source>Repeating invoice</source>
        <translation>Facture récurrente</translation>
    </message>
    <message>
        <source>Repeating transfer</source>
        <translation>Virement récurrent</translation>
    </message>
    <message>
        <source>Repeats</source>
        <translation>Se répète</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Schedule</source>
        <translation>Calendrier</translation>
    </message>
    <message>
        <source>Search name, account or contact</source>
        <translation>Rechercher un nom, un compte ou un contact</translation>
    </message>
    <message>
        <source>Show active items</source>
        <translation>Afficher les éléments actifs</translation>
    </message>
    <message>
        <source>Show what it made</source>
        <translation>Afficher ce qu’il a créé</translation>
    </message>
    <message>
        <source>Skip</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Skip next</source>
        <translation>Ignorer la prochaine</translation>
    </message>
    <message>
        <source>Started</source>
        <translation>Commencé</translation>
    </message>
    <message>
        <source>Starts</source>
        <translation>Commence</translation>
    </message>
    <message>
        <source>Starts tomorrow, so nothing is due at once.</source>
        <translation>Commence demain, donc rien n’est dû tout de suite.</translation>
    </message>
    <message>
        <source>Supplier</source>
        <translation>Fournisseur</translation>
    </message>
    <message>
        <source>The %ld entries it already made stay as they are.</source>
        <translation>Les %ld écritures déjà créées restent telles quelles.</translation>
    </message>
    <message>
        <source>The %ld it already made stay as they are.</source>
        <translation>Les %ld déjà créées restent telles quelles.</translation>
    </message>
    <message>
        <source>The amount changes each time</source>
        <translation>Le montant change à chaque fois</translation>
    </message>
    <message>
        <source>The amount varies, so each one waits as a draft for you to check.</source>
        <translation>Le montant varie, donc chacune attend en brouillon votre vérification.</translation>
    </message>
    <message>
        <source>The entry it already made stays as it is.</source>
        <translation>L’écriture déjà créée reste telle quelle.</translation>
    </message>
    <message>
        <source>The one it already made stays as it is.</source>
        <translation>Celle déjà créée reste telle quelle.</translation>
    </message>
    <message>
        <source>The two accounts must be different to save.</source>
        <translation>Les deux comptes doivent être différents pour enregistrer.</translation>
    </message>
    <message>
        <source>Their account or reference</source>
        <translation>Leur numéro de compte ou référence</translation>
    </message>
    <message>
        <source>Then %@, no end</source>
        <translation>Puis %@, sans fin</translation>
    </message>
    <message>
        <source>Transfers</source>
        <translation>Virements</translation>
    </message>
    <message>
        <source>Try another name, account or kind.</source>
        <translation>Essayez un autre nom, compte ou type.</translation>
    </message>
    <message>
        <source>Varies</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>View calendar</source>
        <translation>Voir le calendrier</translation>
    </message>
    <message>
        <source>Waits in Bills as a draft.</source>
        <translation>Attend dans Factures fournisseur en brouillon.</translation>
    </message>
    <message>
        <source>Waits in Invoices as a draft.</source>
        <translation>Attend dans Factures en brouillon.</translation>
    </message>
    <message>
        <source>Waits in Transactions for you to confirm.</source>
        <translation>Attend votre confirmation dans Opérations.</translation>
    </message>
    <message>
        <source>Weekly on %@</source>
        <translation>Chaque semaine le %@</translation>
    </message>
    <message>
        <source>Weekly, %@</source>
        <translation>Chaque semaine, %@</translation>
    </message>
    <message>
        <source>What it makes</source>
        <translation>Ce qu’il crée</translation>
    </message>
    <message>
        <source>When it’s due</source>
        <translation>À l’échéance</translation>
    </message>
    <message>
        <source>Yearly on %@</source>
        <translation>Chaque année le %@</translation>
    </message>
    <message>
        <source>a customer</source>
        <translation>un client</translation>
    </message>
    <message>
        <source>a line with an account and a price</source>
        <translation>une ligne avec un compte et un prix</translation>
    </message>
    <message>
        <source>a name</source>
        <translation>un nom</translation>
    </message>
    <message>
        <source>a supplier</source>
        <translation>un fournisseur</translation>
    </message>
    <message>
        <source>an amount</source>
        <translation>un montant</translation>
    </message>
    <message>
        <source>and</source>
        <translation>et</translation>
    </message>
    <message>
        <source>bill %@, draft</source>
        <translation>facture fournisseur %@, brouillon</translation>
    </message>
    <message>
        <source>bill %@, entered</source>
        <translation>facture fournisseur %@, saisie</translation>
    </message>
    <message>
        <source>bill %@, entered (posts to the books)</source>
        <translation>facture fournisseur %@, saisie (comptabilisée)</translation>
    </message>
    <message>
        <source>bill, draft</source>
        <translation>facture fournisseur, brouillon</translation>
    </message>
    <message>
        <source>bill, entered</source>
        <translation>facture fournisseur, saisie</translation>
    </message>
    <message>
        <source>day</source>
        <translation>jour</translation>
    </message>
    <message>
        <source>draft entry</source>
        <translation>brouillon d’écriture</translation>
    </message>
    <message>
        <source>due %@</source>
        <translation>échéance %@</translation>
    </message>
    <message>
        <source>e.g. Office rent</source>
        <translation>p. ex. Loyer du bureau</translation>
    </message>
    <message>
        <source>e.g. Retainer · Acme</source>
        <translation>p. ex. Forfait · Acme</translation>
    </message>
    <message>
        <source>ended</source>
        <translation>terminé</translation>
    </message>
    <message>
        <source>from Recurring · %@</source>
        <translation>depuis Récurrent · %@</translation>
    </message>
    <message>
        <source>how many times</source>
        <translation>combien de fois</translation>
    </message>
    <message>
        <source>how often (1 to 366)</source>
        <translation>à quelle fréquence (1 à 366)</translation>
    </message>
    <message numerus="yes">
        <source>in %ld d</source>
        <translation>
            <numerusform>dans %ld j</numerusform>
            <numerusform>dans %ld j</numerusform>
        </translation>
    </message>
    <message>
        <source>in no total</source>
        <translation>dans aucun total</translation>
    </message>
    <message>
        <source>invoice %@, draft</source>
        <translation>facture %@, brouillon</translation>
    </message>
    <message>
        <source>invoice %@, issued</source>
        <translation>facture %@, émise</translation>
    </message>
    <message>
        <source>invoice %@, issued (posts to the books)</source>
        <translation>facture %@, émise (comptabilisée)</translation>
    </message>
    <message>
        <source>invoice, draft</source>
        <translation>facture, brouillon</translation>
    </message>
    <message>
        <source>invoice, issued</source>
        <translation>facture, émise</translation>
    </message>
    <message>
        <source>last</source>
        <translation>dernière</translation>
    </message>
    <message>
        <source>last amount</source>
        <translation>dernier montant</translation>
    </message>
    <message>
        <source>last, %@ of %ld</source>
        <translation>dernière, %@ sur %ld</translation>
    </message>
    <message>
        <source>made %ld</source>
        <translation>%ld créés</translation>
    </message>
    <message>
        <source>makes a bill and enters it</source>
        <translation>crée une facture fournisseur et la saisit</translation>
    </message>
    <message>
        <source>makes a draft bill for you</source>
        <translation>crée un brouillon de facture fournisseur pour vous</translation>
    </message>
    <message>
        <source>makes a draft invoice for you</source>
        <translation>crée un brouillon de facture pour vous</translation>
    </message>
    <message>
        <source>makes an invoice and issues it</source>
        <translation>crée une facture et l’émet</translation>
    </message>
    <message>
        <source>mo</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>month</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>months</source>
        <translation>mois</translation>
    </message>
    <message>
        <source>moved from %@</source>
        <translation>décalée du %@</translation>
    </message>
    <message>
        <source>not in money in or out</source>
        <translation>ni en entrées ni en sorties</translation>
    </message>
    <message>
        <source>on</source>
        <translation>le</translation>
    </message>
    <message>
        <source>on the</source>
        <translation>le</translation>
    </message>
    <message>
        <source>only a reminder</source>
        <translation>simple rappel</translation>
    </message>
    <message>
        <source>records itself</source>
        <translation>s’enregistre seule</translation>
    </message>
    <message>
        <source>reminder only</source>
        <translation>rappel seulement</translation>
    </message>
    <message>
        <source>the account it’s for</source>
        <translation>le compte concerné</translation>
    </message>
    <message>
        <source>the account it’s paid from</source>
        <translation>le compte de paiement</translation>
    </message>
    <message>
        <source>the exchange rate</source>
        <translation>le taux de change</translation>
    </message>
    <message>
        <source>times</source>
        <translation>fois</translation>
    </message>
    <message>
        <source>used for each run</source>
        <translation>utilisé pour chaque exécution</translation>
    </message>
    <message>
        <source>waits as a draft for you</source>
        <translation>attend en brouillon pour vous</translation>
    </message>
    <message>
        <source>was %@</source>
        <translation>était %@</translation>
    </message>
    <message>
        <source>week</source>
        <translation>semaine</translation>
    </message>
    <message>
        <source>weekend: Friday before</source>
        <translation>week-end : vendredi avant</translation>
    </message>
    <message>
        <source>weekend: Monday after</source>
        <translation>week-end : lundi après</translation>
    </message>
    <message>
        <source>weeks</source>
        <translation>semaines</translation>
    </message>
    <message>
        <source>year</source>
        <translation>an</translation>
    </message>
    <message>
        <source>years</source>
        <translation>ans</translation>
    </message>
    <message>
        <source>“%@” changed while you were editing it</source>
        <translation>« %@ » a changé pendant que vous le modifiiez</translation>
    </message>
    <message>
        <source>“%@” left the books after this editor opened. Saving puts what you typed here back in.</source>
        <translation>« %@ » a quitté les comptes après l’ouverture de cet éditeur. Enregistrer remet ce que vous avez saisi ici.</translation>
    </message>
    <message>
        <source>“%@” posts now, as its item is set to record it.</source>
        <translation>« %@ » est comptabilisé maintenant, car son élément est réglé pour s’enregistrer.</translation>
    </message>
    <message>
        <source>“%@” was removed while you were editing it</source>
        <translation>« %@ » a été supprimé pendant que vous le modifiiez</translation>
    </message>
    <message>
        <source>… last %@ · %ld runs</source>
        <translation>… dernière %@ · %ld exécutions</translation>
    </message>
    <message>
        <source>%1$@ · due %2$@</source>
        <translation>%1$@ · échéance %2$@</translation>
    </message>
    <message>
        <source>%@ in the period</source>
        <translation>%@ sur la période</translation>
    </message>
    <message>
        <source>%@ is before your books start (%@), so there is nothing to list yet.</source>
        <translation>%@ est antérieur au début de votre comptabilité (%@) : il n’y a encore rien à afficher.</translation>
    </message>
    <message>
        <source>%@ isn’t in this report. Check it before exporting.</source>
        <translation>%@ ne figure pas dans ce rapport. Vérifiez-le avant l’export.</translation>
    </message>
    <message>
        <source>%@ margin</source>
        <translation>marge de %@</translation>
    </message>
    <message>
        <source>%@ to date</source>
        <translation>%@ à ce jour</translation>
    </message>
    <message>
        <source>%@, in millions</source>
        <translation>%@, en millions</translation>
    </message>
    <message>
        <source>%@, in thousands</source>
        <translation>%@, en milliers</translation>
    </message>
    <message>
        <source>%@: none</source>
        <translation>%@ : aucun</translation>
    </message>
    <message numerus="yes">
        <source>%ld months</source>
        <translation>
            <numerusform>%ld mois</numerusform>
            <numerusform>%ld mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld quarters</source>
        <translation>
            <numerusform>%ld trimestre</numerusform>
            <numerusform>%ld trimestres</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month</source>
        <translation>1 mois</translation>
    </message>
    <message>
        <source>A % is left blank when the base is zero or the result changes sign.</source>
        <translation>Le % reste vide lorsque la base est nulle ou que le résultat change de signe.</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are hidden.</source>
        <translation>Les comptes sans mouvement sur la période sont masqués.</translation>
    </message>
    <message>
        <source>Accrual basis</source>
        <translation>Comptabilité d’engagement</translation>
    </message>
    <message>
        <source>Aging lists what customers owe you and what you owe suppliers, once invoices or bills are issued.</source>
        <translation>La balance âgée liste ce que vous doivent les clients et ce que vous devez aux fournisseurs, dès que des factures sont émises ou des factures fournisseurs enregistrées.</translation>
    </message>
    <message>
        <source>Analyse with %@</source>
        <translation>Analyser avec %@</translation>
    </message>
    <message>
        <source>Average cost</source>
        <translation>Coût moyen</translation>
    </message>
    <message>
        <source>Average cost [per unit]</source>
        <translation>Prix de revient unitaire</translation>
    </message>
    <message>
        <source>Balance-sheet accounts at their balance; income and expenses for this fiscal year.</source>
        <translation>Comptes de bilan à leur solde ; produits et charges de cet exercice.</translation>
    </message>
    <message>
        <source>Balanced · assets = liabilities + equity</source>
        <translation>Équilibré · actif = dettes + capitaux propres</translation>
    </message>
    <message>
        <source>Balanced · debits = credits</source>
        <translation>Équilibré · débits = crédits</translation>
    </message>
    <message>
        <source>Best month</source>
        <translation>Meilleur mois</translation>
    </message>
    <message>
        <source>Best quarter</source>
        <translation>Meilleur trimestre</translation>
    </message>
    <message>
        <source>By age</source>
        <translation>Par ancienneté</translation>
    </message>
    <message>
        <source>By invoice date</source>
        <translation>Par date de facture</translation>
    </message>
    <message>
        <source>Cash basis</source>
        <translation>Comptabilité de trésorerie</translation>
    </message>
    <message>
        <source>Cash basis is worked out for this report from the same entries: invoices and bills count when paid, in proportion to what was paid. Nothing in the books changes.</source>
        <translation>La comptabilité de trésorerie est calculée pour ce rapport à partir des mêmes écritures : les factures et factures fournisseurs comptent une fois payées, au prorata du montant payé. Rien ne change dans les livres.</translation>
    </message>
    <message>
        <source>Cash basis · income when it is received, expenses when they are paid</source>
        <translation>Trésorerie · produits à l’encaissement, charges au paiement</translation>
    </message>
    <message>
        <source>Cash flow fills in once money moves in a bank or cash account.</source>
        <translation>Le flux de trésorerie se remplit dès que de l’argent circule sur un compte bancaire ou de caisse.</translation>
    </message>
    <message>
        <source>Cash on %@</source>
        <translation>Trésorerie au %@</translation>
    </message>
    <message>
        <source>Choose another model</source>
        <translation>Choisir un autre modèle</translation>
    </message>
    <message>
        <source>Closing [report]</source>
        <translation>Solde de clôture</translation>
    </message>
    <message>
        <source>Current</source>
        <translation>Non échu</translation>
    </message>
    <message>
        <source>Customer · invoice</source>
        <translation>Client · facture</translation>
    </message>
    <message>
        <source>Differs from %@ by %@</source>
        <translation>Diffère de %@ de %@</translation>
    </message>
    <message>
        <source>Drafted by %@ from this report’s figures · %@</source>
        <translation>Rédigé par %@ à partir des chiffres de ce rapport · %@</translation>
    </message>
    <message>
        <source>Each invoice under its customer or vendor.</source>
        <translation>Chaque facture sous son client ou fournisseur.</translation>
    </message>
    <message>
        <source>End of last year [report]</source>
        <translation>Fin de l’année dernière</translation>
    </message>
    <message>
        <source>End of previous month</source>
        <translation>Fin du mois précédent</translation>
    </message>
    <message>
        <source>Expenses paid</source>
        <translation>Charges payées</translation>
    </message>
    <message>
        <source>FY %@</source>
        <translation>Exercice %@</translation>
    </message>
    <message>
        <source>FY %@ [in a sentence]</source>
        <translation>l’exercice %@</translation>
    </message>
    <message>
        <source>Figures up to %@ are final (books closed through that day); later ones can still change.</source>
        <translation>Les chiffres jusqu’au %@ sont définitifs (livres clôturés jusqu’à ce jour) ; les suivants peuvent encore changer.</translation>
    </message>
    <message>
        <source>Final [report]</source>
        <translation>Définitif</translation>
    </message>
    <message>
        <source>Full [amounts]</source>
        <translation>Complets</translation>
    </message>
    <message>
        <source>Go to %@</source>
        <translation>Aller au %@</translation>
    </message>
    <message>
        <source>Gross</source>
        <translation>Brut</translation>
    </message>
    <message>
        <source>In millions</source>
        <translation>En millions</translation>
    </message>
    <message>
        <source>In the period</source>
        <translation>Sur la période</translation>
    </message>
    <message>
        <source>In thousands</source>
        <translation>En milliers</translation>
    </message>
    <message>
        <source>Income received</source>
        <translation>Produits encaissés</translation>
    </message>
    <message>
        <source>Income, net</source>
        <translation>Revenus nets</translation>
    </message>
    <message>
        <source>Indirect method</source>
        <translation>Méthode indirecte</translation>
    </message>
    <message>
        <source>Investments differ from your holdings by %@</source>
        <translation>Les placements diffèrent de vos positions de %@</translation>
    </message>
    <message>
        <source>Matches %@</source>
        <translation>Correspond à %@</translation>
    </message>
    <message>
        <source>Matches %@ · %@</source>
        <translation>Correspond à %@ · %@</translation>
    </message>
    <message>
        <source>Matches the banks</source>
        <translation>Correspond aux banques</translation>
    </message>
    <message>
        <source>Monthly average</source>
        <translation>Moyenne mensuelle</translation>
    </message>
    <message>
        <source>Months [report]</source>
        <translation>Mois</translation>
    </message>
    <message>
        <source>Months before your books start (%@) are left out.</source>
        <translation>Les mois antérieurs au début de votre comptabilité (%@) sont exclus.</translation>
    </message>
    <message>
        <source>Entries dated before your books start (%@) count in the opening balances, not in this report: %@.</source>
        <translation>Les écritures datées d’avant le début de votre comptabilité (%@) comptent dans les soldes d’ouverture, pas dans ce rapport : %@.</translation>
    </message>
    <message>
        <source>Movement [report]</source>
        <translation>Mouvement</translation>
    </message>
    <message>
        <source>Net income</source>
        <translation>Résultat net</translation>
    </message>
    <message>
        <source>Net income · cash</source>
        <translation>Résultat net · trésorerie</translation>
    </message>
    <message>
        <source>Next steps</source>
        <translation>Prochaines étapes</translation>
    </message>
    <message>
        <source>Nothing sold or earned on investments yet.</source>
        <translation>Rien n’a encore été vendu ni gagné sur les placements.</translation>
    </message>
    <message>
        <source>Off by %@ against the banks</source>
        <translation>Écart de %@ avec les banques</translation>
    </message>
    <message>
        <source>Off by %@ · assets differ from liabilities + equity</source>
        <translation>Écart de %@ · l’actif diffère des dettes + capitaux propres</translation>
    </message>
    <message>
        <source>Off by %@ · debits and credits differ</source>
        <translation>Écart de %@ · débits et crédits diffèrent</translation>
    </message>
    <message>
        <source>Oldest first</source>
        <translation>Plus anciennes d’abord</translation>
    </message>
    <message>
        <source>One row per customer or vendor.</source>
        <translation>Une ligne par client ou fournisseur.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@ with your key. No tools, no other data from your books.</source>
        <translation>Uniquement les chiffres et la période de ce rapport, envoyés à %@ avec votre clé. Aucun outil, aucune autre donnée de vos livres.</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, through the %@ app on this computer and your own account. No tools, no other data from your books. Kelvo never uploads anything itself.</source>
        <translation>Uniquement les chiffres et la période de ce rapport, via l’app %@ de cet ordinateur et votre propre compte. Aucun outil, aucune autre donnée de vos livres. Kelvo n’envoie jamais rien lui-même.</translation>
    </message>
    <message>
        <source>Opening [report]</source>
        <translation>Solde d’ouverture</translation>
    </message>
    <message>
        <source>Over %@</source>
        <translation>Plus de %@</translation>
    </message>
    <message>
        <source>Over %@ days</source>
        <translation>Plus de %@ jours</translation>
    </message>
    <message>
        <source>Over %@ months</source>
        <translation>Plus de %@ mois</translation>
    </message>
    <message>
        <source>Over 1 month</source>
        <translation>Plus de 1 mois</translation>
    </message>
    <message>
        <source>Owed to you</source>
        <translation>Dû à vous</translation>
    </message>
    <message>
        <source>Partly final</source>
        <translation>Partiellement définitif</translation>
    </message>
    <message>
        <source>Payables aging</source>
        <translation>Balance âgée fournisseurs</translation>
    </message>
    <message>
        <source>Previous period</source>
        <translation>Période précédente</translation>
    </message>
    <message>
        <source>Profit &amp; loss fills in as soon as you record income or an expense. Record a transaction, create an invoice, or import a bank statement.</source>
        <translation>Le compte de résultat se remplit dès que vous enregistrez un produit ou une charge. Enregistrez une opération, créez une facture ou importez un relevé bancaire.</translation>
    </message>
    <message>
        <source>Profit and loss</source>
        <translation>Compte de résultat</translation>
    </message>
    <message>
        <source>Q%@ %@</source>
        <translation>T%@ %@</translation>
    </message>
    <message>
        <source>Quarterly average</source>
        <translation>Moyenne trimestrielle</translation>
    </message>
    <message>
        <source>Quarters [report]</source>
        <translation>Trimestres</translation>
    </message>
    <message>
        <source>Realized gains</source>
        <translation>Plus/moins-values réalisées</translation>
    </message>
    <message>
        <source>Realized gains and investment income</source>
        <translation>Plus/moins-values réalisées et revenus de placement</translation>
    </message>
    <message>
        <source>Receivables aging</source>
        <translation>Balance âgée clients</translation>
    </message>
    <message>
        <source>Same period last year</source>
        <translation>Même période l’an dernier</translation>
    </message>
    <message>
        <source>Show this account’s entries</source>
        <translation>Afficher les écritures de ce compte</translation>
    </message>
    <message>
        <source>Since fiscal year start</source>
        <translation>Depuis le début de l’exercice</translation>
    </message>
    <message>
        <source>Summary</source>
        <translation>Résumé</translation>
    </message>
    <message>
        <source>Supplier · bill</source>
        <translation>Fournisseur · facture fournisseur</translation>
    </message>
    <message>
        <source>Tax withheld</source>
        <translation>Impôt retenu</translation>
    </message>
    <message>
        <source>The balance sheet fills in as soon as you record an opening balance or a transaction.</source>
        <translation>Le bilan se remplit dès que vous enregistrez un solde d’ouverture ou une opération.</translation>
    </message>
    <message>
        <source>The books are closed for this whole period</source>
        <translation>Les livres sont clôturés sur toute cette période</translation>
    </message>
    <message>
        <source>The books are closed through %@, so these figures are final. Reopen in Settings › Fiscal year &amp; closing.</source>
        <translation>Les livres sont clôturés jusqu’au %@ : ces chiffres sont définitifs. Rouvrez-les dans Réglages › Exercice et clôture.</translation>
    </message>
    <message>
        <source>The columns read %@.</source>
        <translation>Les colonnes sont %@.</translation>
    </message>
    <message>
        <source>The trial balance lists every account once something is posted.</source>
        <translation>La balance générale liste chaque compte dès qu’une écriture est passée.</translation>
    </message>
    <message>
        <source>Unpaid bills</source>
        <translation>Factures fournisseurs impayées</translation>
    </message>
    <message>
        <source>Unrealized gains (holdings not sold) are on the Balance sheet and in Profit &amp; loss, not here.</source>
        <translation>Les plus/moins-values latentes (positions non vendues) figurent au bilan et au compte de résultat, pas ici.</translation>
    </message>
    <message>
        <source>Up to 1 month</source>
        <translation>Jusqu’à 1 mois</translation>
    </message>
    <message>
        <source>Use %@ instead</source>
        <translation>Utiliser %@ à la place</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>À surveiller</translation>
    </message>
    <message>
        <source>Weakest month</source>
        <translation>Mois le plus faible</translation>
    </message>
    <message>
        <source>Weakest quarter</source>
        <translation>Trimestre le plus faible</translation>
    </message>
    <message>
        <source>What changed</source>
        <translation>Ce qui a changé</translation>
    </message>
    <message>
        <source>Years [report]</source>
        <translation>Années</translation>
    </message>
    <message>
        <source>Years are your fiscal year (from %@)</source>
        <translation>Les années suivent votre exercice (à partir de %@)</translation>
    </message>
    <message>
        <source>You owe</source>
        <translation>Vous devez</translation>
    </message>
    <message>
        <source>Your figures are already short: thousands would round them away.</source>
        <translation>Vos chiffres sont déjà courts : en milliers, ils seraient arrondis à rien.</translation>
    </message>
    <message>
        <source>accounts with no activity are hidden (View)</source>
        <translation>les comptes sans mouvement sont masqués (Affichage)</translation>
    </message>
    <message>
        <source>accrual basis: %@</source>
        <translation>engagement : %@</translation>
    </message>
    <message>
        <source>aged by invoice date in %@</source>
        <translation>ancienneté par date de facture en %@</translation>
    </message>
    <message>
        <source>balance-sheet accounts at their balance; income and expenses for the fiscal year from %@</source>
        <translation>comptes de bilan à leur solde ; produits et charges de l’exercice à partir du %@</translation>
    </message>
    <message>
        <source>bank and cash accounts %@</source>
        <translation>comptes bancaires et de caisse %@</translation>
    </message>
    <message>
        <source>by due date</source>
        <translation>par date d’échéance</translation>
    </message>
    <message>
        <source>compared with %@</source>
        <translation>comparé à %@</translation>
    </message>
    <message>
        <source>edited by you</source>
        <translation>modifié par vous</translation>
    </message>
    <message>
        <source>equals total assets</source>
        <translation>égal au total de l’actif</translation>
    </message>
    <message>
        <source>fiscal year from %@</source>
        <translation>exercice à partir du %@</translation>
    </message>
    <message>
        <source>lateness counts from the due date</source>
        <translation>le retard compte à partir de l’échéance</translation>
    </message>
    <message>
        <source>nothing sold in %@</source>
        <translation>rien vendu en %@</translation>
    </message>
    <message>
        <source>one row per customer or vendor (View › Show invoices for the detail)</source>
        <translation>une ligne par client ou fournisseur (Affichage › Afficher les factures pour le détail)</translation>
    </message>
    <message>
        <source>overpayments and credits are listed apart</source>
        <translation>les trop-perçus et avoirs sont listés à part</translation>
    </message>
    <message>
        <source>unrealized gains are on the Balance sheet and in Profit and loss</source>
        <translation>les plus/moins-values latentes figurent au bilan et au compte de résultat</translation>
    </message>
    <message>
        <source>— %@ is before your books start (%@), so there’s nothing to compare with yet.</source>
        <translation>— %@ est antérieur au début de votre comptabilité (%@) : rien à comparer pour l’instant.</translation>
    </message>
    <message>
        <source>Accrual</source>
        <translation>Engagement</translation>
    </message>
    <message>
        <source>Age by</source>
        <translation>Ancienneté par</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Montants</translation>
    </message>
    <message>
        <source>Analyse</source>
        <translation>Analyser</translation>
    </message>
    <message>
        <source>Basis</source>
        <translation>Base</translation>
    </message>
    <message>
        <source>Before your books start</source>
        <translation>Avant le début de votre comptabilité</translation>
    </message>
    <message>
        <source>Cash</source>
        <translation>Trésorerie</translation>
    </message>
    <message>
        <source>Click a line to open its entry</source>
        <translation>Cliquez sur une ligne pour ouvrir son écriture</translation>
    </message>
    <message>
        <source>Earlier columns</source>
        <translation>Colonnes précédentes</translation>
    </message>
    <message>
        <source>Fiscal year &amp; closing</source>
        <translation>Exercice et clôture</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Importer un relevé</translation>
    </message>
    <message>
        <source>Invoice date</source>
        <translation>Date de facture</translation>
    </message>
    <message>
        <source>Later columns</source>
        <translation>Colonnes suivantes</translation>
    </message>
    <message>
        <source>No entries in this period.</source>
        <translation>Aucune écriture sur cette période.</translation>
    </message>
    <message>
        <source>Nothing posted yet</source>
        <translation>Rien n’est encore comptabilisé</translation>
    </message>
    <message>
        <source>Open in General ledger</source>
        <translation>Ouvrir dans le grand livre</translation>
    </message>
    <message>
        <source>Show account codes</source>
        <translation>Afficher les numéros de compte</translation>
    </message>
    <message>
        <source>Show accounts with no activity</source>
        <translation>Afficher les comptes sans mouvement</translation>
    </message>
    <message>
        <source>Show invoices</source>
        <translation>Afficher les factures</translation>
    </message>
    <message>
        <source>credit</source>
        <translation>avoir</translation>
    </message>
    <message>
        <source>%@ by %@</source>
        <translation>%@ au %@</translation>
    </message>
    <message>
        <source>%@ · overdue</source>
        <translation>%@ · en retard</translation>
    </message>
    <message numerus="yes">
        <source>%ld items · all booked</source>
        <translation>
            <numerusform>%ld élément · comptabilisé</numerusform>
            <numerusform>%ld éléments · tous comptabilisés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue · %@</source>
        <translation>
            <numerusform>1 en retard · %2$@</numerusform>
            <numerusform>%ld en retard · %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items due</source>
        <translation>
            <numerusform>%ld élément récurrent à traiter</numerusform>
            <numerusform>%ld éléments récurrents à traiter</numerusform>
        </translation>
    </message>
    <message>
        <source>Back to today</source>
        <translation>Revenir à aujourd’hui</translation>
    </message>
    <message>
        <source>Cash after</source>
        <translation>Trésorerie après</translation>
    </message>
    <message>
        <source>Cash at end of day</source>
        <translation>Trésorerie en fin de journée</translation>
    </message>
    <message>
        <source>Cash at end, %@</source>
        <translation>Trésorerie en fin de période, %@</translation>
    </message>
    <message>
        <source>Cash today</source>
        <translation>Trésorerie aujourd’hui</translation>
    </message>
    <message>
        <source>Cash today · %@</source>
        <translation>Trésorerie aujourd’hui · %@</translation>
    </message>
    <message>
        <source>Click to see the list</source>
        <translation>Cliquez pour voir la liste</translation>
    </message>
    <message>
        <source>Coming up</source>
        <translation>À venir</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts</source>
        <translation>
            <numerusform>Créer %ld brouillon</numerusform>
            <numerusform>Créer %ld brouillons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %ld drafts for recurring items due by today?</source>
        <translation>
            <numerusform>Créer %ld brouillon pour les éléments récurrents dus jusqu’à aujourd’hui ?</numerusform>
            <numerusform>Créer %ld brouillons pour les éléments récurrents dus jusqu’à aujourd’hui ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Create drafts…</source>
        <translation>Créer des brouillons…</translation>
    </message>
    <message>
        <source>Draft entry · doesn’t move cash</source>
        <translation>Écriture en brouillon · sans mouvement de trésorerie</translation>
    </message>
    <message>
        <source>Draft · not cash</source>
        <translation>Brouillon · hors trésorerie</translation>
    </message>
    <message>
        <source>Draft, not cash · %@</source>
        <translation>Brouillon, hors trésorerie · %@</translation>
    </message>
    <message>
        <source>Due · invoice or bill</source>
        <translation>Échéance · facture ou facture fournisseur</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Expected in</source>
        <translation>Entrées prévues</translation>
    </message>
    <message>
        <source>Expected out</source>
        <translation>Sorties prévues</translation>
    </message>
    <message>
        <source>Investments · expected, from last year</source>
        <translation>Placements · prévu, d’après l’an dernier</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Élément</translation>
    </message>
    <message>
        <source>Lowest point</source>
        <translation>Point le plus bas</translation>
    </message>
    <message>
        <source>New on %@</source>
        <translation>Nouvelle le %@</translation>
    </message>
    <message>
        <source>New transaction on %@</source>
        <translation>Nouvelle opération le %@</translation>
    </message>
    <message>
        <source>Next 14 days</source>
        <translation>14 prochains jours</translation>
    </message>
    <message>
        <source>Nothing booked or scheduled this month.</source>
        <translation>Rien n’est comptabilisé ni prévu ce mois-ci.</translation>
    </message>
    <message>
        <source>Nothing due in the next two weeks.</source>
        <translation>Rien n’arrive à échéance dans les deux prochaines semaines.</translation>
    </message>
    <message>
        <source>Nothing in %@</source>
        <translation>Rien en %@</translation>
    </message>
    <message>
        <source>Nothing is booked or scheduled this month.</source>
        <translation>Rien n’est comptabilisé ni prévu ce mois-ci.</translation>
    </message>
    <message>
        <source>Nothing on this day</source>
        <translation>Rien ce jour-là</translation>
    </message>
    <message>
        <source>Open in Taxes</source>
        <translation>Ouvrir dans Taxes</translation>
    </message>
    <message>
        <source>Overdue invoices and non-cash drafts aren’t counted</source>
        <translation>Les factures en retard et les brouillons hors trésorerie ne sont pas comptés</translation>
    </message>
    <message>
        <source>Overdue items and drafts don’t change “Cash after” until they’re paid or posted.</source>
        <translation>Les éléments en retard et les brouillons ne modifient pas « Trésorerie après » tant qu’ils ne sont pas payés ou comptabilisés.</translation>
    </message>
    <message>
        <source>Planned · recurring</source>
        <translation>Prévu · récurrent</translation>
    </message>
    <message>
        <source>Projected %@</source>
        <translation>Prévision %@</translation>
    </message>
    <message>
        <source>Record</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Record payment…</source>
        <translation>Enregistrer un paiement…</translation>
    </message>
    <message>
        <source>Record…</source>
        <translation>Enregistrer…</translation>
    </message>
    <message>
        <source>Review drafts</source>
        <translation>Vérifier les brouillons</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tout afficher</translation>
    </message>
    <message>
        <source>Showing drafts that move no cash</source>
        <translation>Brouillons sans mouvement de trésorerie affichés</translation>
    </message>
    <message>
        <source>Showing overdue items</source>
        <translation>Éléments en retard affichés</translation>
    </message>
    <message>
        <source>Tax deadline</source>
        <translation>Échéance fiscale</translation>
    </message>
    <message>
        <source>Tax deadline · %@</source>
        <translation>Échéance fiscale · %@</translation>
    </message>
    <message>
        <source>These books start in %@, so there’s nothing booked or scheduled this month.</source>
        <translation>Cette comptabilité commence en %@ : rien n’est donc comptabilisé ni prévu ce mois-ci.</translation>
    </message>
    <message>
        <source>Today is %@</source>
        <translation>Nous sommes le %@</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>Week of %@ – %@</source>
        <translation>Semaine du %@ au %@</translation>
    </message>
    <message>
        <source>Week · cash</source>
        <translation>Semaine · trésorerie</translation>
    </message>
    <message>
        <source>and %ld more</source>
        <translation>et %ld de plus</translation>
    </message>
    <message>
        <source>bill</source>
        <translation>facture fournisseur</translation>
    </message>
    <message>
        <source>booked net</source>
        <translation>net comptabilisé</translation>
    </message>
    <message>
        <source>coupon</source>
        <translation>coupon</translation>
    </message>
    <message>
        <source>dividend</source>
        <translation>dividende</translation>
    </message>
    <message>
        <source>half-year interest</source>
        <translation>intérêts semestriels</translation>
    </message>
    <message>
        <source>interest</source>
        <translation>intérêts</translation>
    </message>
    <message>
        <source>matures</source>
        <translation>arrive à échéance</translation>
    </message>
    <message>
        <source>paid back</source>
        <translation>remboursé</translation>
    </message>
    <message>
        <source>%@ entered</source>
        <translation>%@ saisie</translation>
    </message>
    <message>
        <source>%@ issued</source>
        <translation>%@ émise</translation>
    </message>
    <message numerus="yes">
        <source>%ld drafts are dated on or before then. They can’t be posted after closing.</source>
        <translation>
            <numerusform>%ld brouillon est daté de ce jour ou avant. Il ne pourra plus être comptabilisé après la clôture.</numerusform>
            <numerusform>%ld brouillons sont datés de ce jour ou avant. Ils ne pourront plus être comptabilisés après la clôture.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld contacts</source>
        <translation>%ld sur %ld contacts</translation>
    </message>
    <message numerus="yes">
        <source>%ld overdue</source>
        <translation>
            <numerusform>%ld en retard</numerusform>
            <numerusform>%ld en retard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld prices are older than %@</source>
        <translation>
            <numerusform>%ld cours est antérieur au %@</numerusform>
            <numerusform>%ld cours sont antérieurs au %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1–30 days</source>
        <translation>1–30 jours</translation>
    </message>
    <message>
        <source>31–60 days</source>
        <translation>31–60 jours</translation>
    </message>
    <message>
        <source>61–90 days</source>
        <translation>61–90 jours</translation>
    </message>
    <message>
        <source>Add customers and vendors to tag entries, invoices and bills.</source>
        <translation>Ajoutez des clients et des fournisseurs pour les associer aux écritures, factures et factures fournisseurs.</translation>
    </message>
    <message>
        <source>Archived contacts leave the lists and pickers. Their history stays in the books, and Restore brings them back.</source>
        <translation>Les contacts archivés quittent les listes et les sélecteurs. Leur historique reste dans la comptabilité, et Restaurer les fait revenir.</translation>
    </message>
    <message>
        <source>Avg. days to pay</source>
        <translation>Délai moyen de paiement</translation>
    </message>
    <message>
        <source>Billed this year</source>
        <translation>Facturé cette année</translation>
    </message>
    <message>
        <source>Close through</source>
        <translation>Clôturer jusqu’au</translation>
    </message>
    <message>
        <source>Closed through %@.</source>
        <translation>Clôturé jusqu’au %@.</translation>
    </message>
    <message>
        <source>Contact person</source>
        <translation>Interlocuteur</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>Réouverture impossible</translation>
    </message>
    <message>
        <source>Customer and vendor</source>
        <translation>Client et fournisseur</translation>
    </message>
    <message>
        <source>Customer since %@</source>
        <translation>Client depuis %@</translation>
    </message>
    <message>
        <source>Customers</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Customers owe you</source>
        <translation>Les clients vous doivent</translation>
    </message>
    <message>
        <source>Day</source>
        <translation>Jour</translation>
    </message>
    <message>
        <source>Days until due. Sets the due date on new documents.</source>
        <translation>Jours jusqu’à l’échéance. Fixe la date d’échéance des nouveaux documents.</translation>
    </message>
    <message>
        <source>Default currency</source>
        <translation>Devise par défaut</translation>
    </message>
    <message>
        <source>Default · %@</source>
        <translation>Par défaut · %@</translation>
    </message>
    <message>
        <source>Document language</source>
        <translation>Langue des documents</translation>
    </message>
    <message>
        <source>Edit tax code</source>
        <translation>Modifier le code de taxe</translation>
    </message>
    <message>
        <source>Every digit is kept.</source>
        <translation>Chaque chiffre est conservé.</translation>
    </message>
    <message>
        <source>Everything after the opening balances can be changed again, by you and by agents. Close them again when you’re done.</source>
        <translation>Tout ce qui suit les soldes d’ouverture pourra de nouveau être modifié, par vous et par les agents. Clôturez de nouveau une fois terminé.</translation>
    </message>
    <message>
        <source>Exempt [tax kind]</source>
        <translation>Exonéré</translation>
    </message>
    <message>
        <source>Exempt codes post nowhere</source>
        <translation>Les codes exonérés ne sont comptabilisés nulle part</translation>
    </message>
    <message>
        <source>Exempt sales are listed on sales returns; nothing is owed on them.</source>
        <translation>Les ventes exonérées figurent dans les déclarations de ventes ; rien n’est dû sur elles.</translation>
    </message>
    <message>
        <source>Has open balance</source>
        <translation>Solde ouvert</translation>
    </message>
    <message>
        <source>Hidden from lists and pickers. Its history stays in the books.</source>
        <translation>Masqué dans les listes et les sélecteurs. Son historique reste dans la comptabilité.</translation>
    </message>
    <message>
        <source>Holdings at market are at their %@ prices.</source>
        <translation>Les positions à la valeur de marché sont à leurs cours du %@.</translation>
    </message>
    <message>
        <source>Invoiced this year</source>
        <translation>Facturé cette année</translation>
    </message>
    <message>
        <source>Invoices, payments and credits in the period, with what’s still open. Send it to chase payment.</source>
        <translation>Factures, paiements et avoirs de la période, avec ce qui reste dû. Envoyez-le pour relancer le paiement.</translation>
    </message>
    <message>
        <source>Last activity</source>
        <translation>Dernière activité</translation>
    </message>
    <message>
        <source>Late</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>New invoices for %@ start in %@ and %@, written %@. Each invoice can still be changed.</source>
        <translation>Les nouvelles factures pour %@ commencent en %@ et en %@, écrites %@. Chaque facture peut encore être modifiée.</translation>
    </message>
    <message>
        <source>New tax code</source>
        <translation>Nouveau code de taxe</translation>
    </message>
    <message>
        <source>No account</source>
        <translation>Aucun compte</translation>
    </message>
    <message>
        <source>No contacts yet</source>
        <translation>Aucun contact pour l’instant</translation>
    </message>
    <message>
        <source>No email or phone yet</source>
        <translation>Pas encore d’e-mail ni de téléphone</translation>
    </message>
    <message>
        <source>No return to file</source>
        <translation>Aucune déclaration à déposer</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
    <message>
        <source>Not tracked</source>
        <translation>Non suivi</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be changed, by you or by any AI agent. Reports up to then become Final. No entry is posted and no money moves. Reopen undoes it.</source>
        <translation>Rien à cette date ou avant ne pourra être modifié, ni par vous ni par un agent IA. Les rapports jusque-là deviennent définitifs. Aucune écriture n’est comptabilisée et aucun argent ne bouge. Rouvrir l’annule.</translation>
    </message>
    <message>
        <source>Open balance</source>
        <translation>Solde ouvert</translation>
    </message>
    <message>
        <source>Open: nothing is locked.</source>
        <translation>Ouvert : rien n’est verrouillé.</translation>
    </message>
    <message>
        <source>Open: only the opening balances on %@ are locked.</source>
        <translation>Ouvert : seuls les soldes d’ouverture du %@ sont verrouillés.</translation>
    </message>
    <message>
        <source>Optional. Printed as “Attn.” under their name on invoices.</source>
        <translation>Facultatif. Imprimé comme « À l’attention de » sous leur nom sur les factures.</translation>
    </message>
    <message>
        <source>Over 90 days</source>
        <translation>Plus de 90 jours</translation>
    </message>
    <message>
        <source>Owes you</source>
        <translation>Vous doit</translation>
    </message>
    <message>
        <source>PDF documents</source>
        <translation>Documents PDF</translation>
    </message>
    <message>
        <source>Paper for this contact</source>
        <translation>Documents pour ce contact</translation>
    </message>
    <message>
        <source>Payment made · %@</source>
        <translation>Paiement effectué · %@</translation>
    </message>
    <message>
        <source>Payment received · %@</source>
        <translation>Paiement reçu · %@</translation>
    </message>
    <message>
        <source>Period</source>
        <translation>Période</translation>
    </message>
    <message>
        <source>Posts to</source>
        <translation>Comptabilisé sur</translation>
    </message>
    <message>
        <source>Purchase [tax kind]</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Refund paid · %@</source>
        <translation>Remboursement versé · %@</translation>
    </message>
    <message>
        <source>Refund received · %@</source>
        <translation>Remboursement reçu · %@</translation>
    </message>
    <message>
        <source>Reopen the books?</source>
        <translation>Rouvrir la comptabilité ?</translation>
    </message>
    <message>
        <source>Return due</source>
        <translation>Échéance de déclaration</translation>
    </message>
    <message>
        <source>Revalue investments</source>
        <translation>Réévaluer les placements</translation>
    </message>
    <message>
        <source>Sales [tax kind]</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Search name, email, phone, tax ID</source>
        <translation>Rechercher nom, e-mail, téléphone, n° fiscal</translation>
    </message>
    <message>
        <source>Show drafts</source>
        <translation>Voir les brouillons</translation>
    </message>
    <message>
        <source>Statement %@ %@</source>
        <translation>Relevé %@ %@</translation>
    </message>
    <message>
        <source>Statement %@ [customer]</source>
        <translation>Relevé %@</translation>
    </message>
    <message>
        <source>Statement for %@</source>
        <translation>Relevé pour %@</translation>
    </message>
    <message>
        <source>Statement…</source>
        <translation>Relevé de compte…</translation>
    </message>
    <message>
        <source>The deadline (%@ each year) shows on your Calendar.</source>
        <translation>L’échéance (le %@ de chaque année) apparaît dans votre Calendrier.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each month) shows on your Calendar.</source>
        <translation>L’échéance (le %@ du mois suivant) apparaît dans votre Calendrier.</translation>
    </message>
    <message>
        <source>The deadline (the %@ after each quarter) shows on your Calendar.</source>
        <translation>L’échéance (le %@ du mois suivant chaque trimestre) apparaît dans votre Calendrier.</translation>
    </message>
    <message>
        <source>They still owe you %@.</source>
        <translation>Ils vous doivent encore %@.</translation>
    </message>
    <message>
        <source>Try another tab or filter, or clear the search.</source>
        <translation>Essayez un autre onglet ou filtre, ou effacez la recherche.</translation>
    </message>
    <message>
        <source>Try another tab, search or filter.</source>
        <translation>Essayez un autre onglet, une autre recherche ou un autre filtre.</translation>
    </message>
    <message>
        <source>Use the rates that apply to your business. Tag invoice, bill or payroll lines with this code.</source>
        <translation>Utilisez les taux qui s’appliquent à votre entreprise. Marquez les lignes de factures, de factures fournisseurs ou de paie avec ce code.</translation>
    </message>
    <message>
        <source>Usual account</source>
        <translation>Compte habituel</translation>
    </message>
    <message>
        <source>VAT-11</source>
        <translation>TVA-20</translation>
    </message>
    <message>
        <source>Vendor since %@</source>
        <translation>Fournisseur depuis %@</translation>
    </message>
    <message>
        <source>Vendors</source>
        <translation>Fournisseurs</translation>
    </message>
    <message>
        <source>Withholding [tax kind]</source>
        <translation>Retenue à la source</translation>
    </message>
    <message>
        <source>You owe vendors</source>
        <translation>Vous devez aux fournisseurs</translation>
    </message>
    <message>
        <source>You still owe them %@.</source>
        <translation>Vous leur devez encore %@.</translation>
    </message>
    <message>
        <source>change to book %@</source>
        <translation>variation comptable %@</translation>
    </message>
    <message>
        <source>e.g. Acme Robotics</source>
        <translation>p. ex. Acme Robotics</translation>
    </message>
    <message>
        <source>e.g. Dana Whitfield, Accounts payable</source>
        <translation>p. ex. Dana Whitfield, Comptabilité fournisseurs</translation>
    </message>
    <message>
        <source>e.g. Value added tax</source>
        <translation>p. ex. Taxe sur la valeur ajoutée</translation>
    </message>
    <message>
        <source>this contact</source>
        <translation>ce contact</translation>
    </message>
    <message numerus="yes">
        <source>used on %ld lines</source>
        <translation>
            <numerusform>utilisé sur %ld ligne</numerusform>
            <numerusform>utilisé sur %ld lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>used on 1 line</source>
        <translation>utilisé sur 1 ligne</translation>
    </message>
    <message>
        <source>%@ · credit on %@</source>
        <translation>%@ · avoir sur %@</translation>
    </message>
    <message>
        <source>Charges − payments</source>
        <translation>Débits − paiements</translation>
    </message>
    <message>
        <source>Date · document</source>
        <translation>Date · document</translation>
    </message>
    <message>
        <source>Opening balance</source>
        <translation>Solde d’ouverture</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Relevé de compte</translation>
    </message>
    <message>
        <source>Still open</source>
        <translation>Encore dû</translation>
    </message>
    <message>
        <source>Assets equal liabilities plus equity</source>
        <translation>L’actif égale les dettes plus les capitaux propres</translation>
    </message>
    <message>
        <source>Bought investments</source>
        <translation>Placements achetés</translation>
    </message>
    <message>
        <source>Cash at the end</source>
        <translation>Trésorerie à la fin</translation>
    </message>
    <message>
        <source>Cash at the start</source>
        <translation>Trésorerie au début</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Cost of revenue</source>
        <translation>Coût des ventes</translation>
    </message>
    <message>
        <source>Credits and overpayments</source>
        <translation>Avoirs et trop-perçus</translation>
    </message>
    <message>
        <source>Credits from suppliers</source>
        <translation>Avoirs des fournisseurs</translation>
    </message>
    <message>
        <source>Debits equal credits</source>
        <translation>Les débits égalent les crédits</translation>
    </message>
    <message>
        <source>Earnings from earlier years</source>
        <translation>Report à nouveau</translation>
    </message>
    <message>
        <source>Earnings before the books start</source>
        <translation>Résultat antérieur au début de la comptabilité</translation>
    </message>
    <message>
        <source>Financing activities</source>
        <translation>Activités de financement</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Plus/moins-value</translation>
    </message>
    <message>
        <source>Gross profit</source>
        <translation>Marge brute</translation>
    </message>
    <message>
        <source>Income · gross, tax withheld and net</source>
        <translation>Revenus · brut, impôt retenu et net</translation>
    </message>
    <message>
        <source>Investing activities</source>
        <translation>Activités d’investissement</translation>
    </message>
    <message>
        <source>Investments match your holdings</source>
        <translation>Les placements correspondent à vos positions</translation>
    </message>
    <message>
        <source>Less income reinvested · not cash</source>
        <translation>Moins revenus réinvestis · non monétaire</translation>
    </message>
    <message>
        <source>Less realized gains · counted in investing</source>
        <translation>Élimination des plus/moins-values réalisées · comptées en investissement</translation>
    </message>
    <message>
        <source>Less unrealized gains · not cash</source>
        <translation>Élimination des plus/moins-values latentes · non monétaire</translation>
    </message>
    <message>
        <source>Matches the change in your bank balances</source>
        <translation>Correspond à la variation de vos soldes bancaires</translation>
    </message>
    <message>
        <source>Net cash from financing activities</source>
        <translation>Trésorerie nette des activités de financement</translation>
    </message>
    <message>
        <source>Net cash from investing activities</source>
        <translation>Trésorerie nette des activités d’investissement</translation>
    </message>
    <message>
        <source>Net cash from operating activities</source>
        <translation>Trésorerie nette des activités opérationnelles</translation>
    </message>
    <message>
        <source>Net change in cash</source>
        <translation>Variation nette de trésorerie</translation>
    </message>
    <message>
        <source>Net income, year to date</source>
        <translation>Résultat net depuis le début de l’année</translation>
    </message>
    <message>
        <source>No contact</source>
        <translation>Aucun contact</translation>
    </message>
    <message>
        <source>No income in this period</source>
        <translation>Aucun revenu sur cette période</translation>
    </message>
    <message>
        <source>Nothing in this period</source>
        <translation>Rien sur cette période</translation>
    </message>
    <message>
        <source>Nothing sold in this period</source>
        <translation>Aucune cession sur cette période</translation>
    </message>
    <message>
        <source>Operating activities</source>
        <translation>Activités opérationnelles</translation>
    </message>
    <message>
        <source>Operating expenses</source>
        <translation>Charges d’exploitation</translation>
    </message>
    <message>
        <source>Operating profit</source>
        <translation>Résultat d’exploitation</translation>
    </message>
    <message>
        <source>Other income and expenses</source>
        <translation>Autres produits et charges</translation>
    </message>
    <message>
        <source>Other income · investments</source>
        <translation>Autres produits · placements</translation>
    </message>
    <message>
        <source>Proceeds</source>
        <translation>Produit de cession</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Realized gains and income</source>
        <translation>Plus/moins-values réalisées et revenus</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>Sold %@</source>
        <translation>Vente de %@</translation>
    </message>
    <message>
        <source>Sold investments</source>
        <translation>Placements vendus</translation>
    </message>
    <message>
        <source>Total assets</source>
        <translation>Total de l’actif</translation>
    </message>
    <message>
        <source>Total cost of revenue</source>
        <translation>Total du coût des ventes</translation>
    </message>
    <message>
        <source>Total equity</source>
        <translation>Total des capitaux propres</translation>
    </message>
    <message>
        <source>Total from investments</source>
        <translation>Total des produits financiers</translation>
    </message>
    <message>
        <source>Total income</source>
        <translation>Total des produits</translation>
    </message>
    <message>
        <source>Total liabilities</source>
        <translation>Total des dettes</translation>
    </message>
    <message>
        <source>Total liabilities &amp; equity</source>
        <translation>Total des dettes et des capitaux propres</translation>
    </message>
    <message>
        <source>Total operating expenses</source>
        <translation>Total des charges d’exploitation</translation>
    </message>
    <message>
        <source>Total other income and expenses</source>
        <translation>Total des autres produits et charges</translation>
    </message>
    <message>
        <source>Total owed to you</source>
        <translation>Total qui vous est dû</translation>
    </message>
    <message>
        <source>Total realized gains</source>
        <translation>Total des plus/moins-values réalisées</translation>
    </message>
    <message>
        <source>Total you owe</source>
        <translation>Total que vous devez</translation>
    </message>
    <message>
        <source>Payables</source>
        <translation>Dettes</translation>
    </message>
    <message>
        <source>Receivables</source>
        <translation>Créances</translation>
    </message>
    <message>
        <source>Cash [basis]</source>
        <translation>Trésorerie</translation>
    </message>
    <message>
        <source>Periods</source>
        <translation>Périodes</translation>
    </message>
    <message>
        <source>View [report menu]</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>%@ mo if all income stopped</source>
        <translation>%@ mois si tous les revenus s’arrêtent</translation>
    </message>
    <message>
        <source>%@ months if you sold investments</source>
        <translation>%@ mois si vous vendez vos placements</translation>
    </message>
    <message>
        <source>%@ profit</source>
        <translation>Bénéfice de %@</translation>
    </message>
    <message>
        <source>%@ unrealized</source>
        <translation>%@ latent</translation>
    </message>
    <message>
        <source>%@ vs %@</source>
        <translation>%@ vs %@</translation>
    </message>
    <message>
        <source>%@ vs the 12 months before</source>
        <translation>%@ vs les 12 mois précédents</translation>
    </message>
    <message>
        <source>%@ · %@ vs %@</source>
        <translation>%@ · %@ vs %@</translation>
    </message>
    <message>
        <source>%@ × %@</source>
        <translation>%@ × %@</translation>
    </message>
    <message>
        <source>%@%% margin</source>
        <translation>%@%% de marge</translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings</source>
        <translation>
            <numerusform>%ld position</numerusform>
            <numerusform>%ld positions</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld done</source>
        <translation>%ld sur %ld faits</translation>
    </message>
    <message>
        <source>ARR</source>
        <translation>Revenu récurrent annuel</translation>
    </message>
    <message>
        <source>ARR %@</source>
        <translation>%@ par an</translation>
    </message>
    <message>
        <source>All-time %@</source>
        <translation>Depuis le début %@</translation>
    </message>
    <message>
        <source>All-time revenue</source>
        <translation>Chiffre d’affaires depuis le début</translation>
    </message>
    <message>
        <source>Behind</source>
        <translation>En retard</translation>
    </message>
    <message>
        <source>Breached</source>
        <translation>Franchi</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Cartes</translation>
    </message>
    <message>
        <source>Cash in vs out</source>
        <translation>Entrées vs sorties de trésorerie</translation>
    </message>
    <message>
        <source>Cash ÷ average monthly costs, if all income stopped</source>
        <translation>Trésorerie ÷ coûts mensuels moyens, si tous les revenus s’arrêtent</translation>
    </message>
    <message>
        <source>Click to see transactions</source>
        <translation>Cliquez pour voir les opérations</translation>
    </message>
    <message>
        <source>Continue setup</source>
        <translation>Reprendre la configuration</translation>
    </message>
    <message>
        <source>Everything earned since day one</source>
        <translation>Tout ce qui a été gagné depuis le premier jour</translation>
    </message>
    <message>
        <source>Finish setting up your books</source>
        <translation>Terminez la configuration de votre comptabilité</translation>
    </message>
    <message>
        <source>Fixed amount</source>
        <translation>Montant fixe</translation>
    </message>
    <message numerus="yes">
        <source>From %ld recurring items</source>
        <translation>
            <numerusform>Issu de %ld élément récurrent</numerusform>
            <numerusform>Issu de %ld éléments récurrents</numerusform>
        </translation>
    </message>
    <message>
        <source>Growth needs 2 years of books</source>
        <translation>La croissance demande 2 ans de comptabilité</translation>
    </message>
    <message>
        <source>Growth vs last year</source>
        <translation>Croissance vs l’an dernier</translation>
    </message>
    <message>
        <source>Healthy</source>
        <translation>Sain</translation>
    </message>
    <message>
        <source>Holdings at market value</source>
        <translation>Positions à la valeur de marché</translation>
    </message>
    <message>
        <source>Income over the past 12 months</source>
        <translation>Revenus des 12 derniers mois</translation>
    </message>
    <message>
        <source>Last 12 months: %@</source>
        <translation>12 derniers mois : %@</translation>
    </message>
    <message>
        <source>MRR</source>
        <translation>Revenu récurrent mensuel</translation>
    </message>
    <message>
        <source>Met</source>
        <translation>Atteint</translation>
    </message>
    <message>
        <source>Monthly income from recurring items</source>
        <translation>Revenus mensuels des éléments récurrents</translation>
    </message>
    <message>
        <source>Needs a month of costs</source>
        <translation>Il faut un mois de coûts</translation>
    </message>
    <message>
        <source>Needs a year of books</source>
        <translation>Il faut un an de comptabilité</translation>
    </message>
    <message>
        <source>Needs attention</source>
        <translation>À traiter</translation>
    </message>
    <message>
        <source>No targets yet. Set one in Goals, like %@ MRR by June.</source>
        <translation>Aucun objectif pour l’instant. Créez-en un dans Objectifs, par exemple %@ de revenu récurrent mensuel d’ici juin.</translation>
    </message>
    <message>
        <source>Not burning · %@ / mo</source>
        <translation>Pas de consommation · %@ / mois</translation>
    </message>
    <message>
        <source>On pace</source>
        <translation>Dans les temps</translation>
    </message>
    <message>
        <source>Open all</source>
        <translation>Tout ouvrir</translation>
    </message>
    <message>
        <source>Operating cost</source>
        <translation>Charges d’exploitation</translation>
    </message>
    <message>
        <source>Plus cash, less debts</source>
        <translation>Plus trésorerie, moins dettes</translation>
    </message>
    <message>
        <source>Plus investments</source>
        <translation>Plus placements</translation>
    </message>
    <message>
        <source>Profit (12 mo)</source>
        <translation>Bénéfice (12 mois)</translation>
    </message>
    <message>
        <source>Profit · last 12 months</source>
        <translation>Bénéfice · 12 derniers mois</translation>
    </message>
    <message>
        <source>Reporting in %@</source>
        <translation>Rapports en %@</translation>
    </message>
    <message>
        <source>Revenue</source>
        <translation>Chiffre d’affaires</translation>
    </message>
    <message>
        <source>Revenue %@</source>
        <translation>Chiffre d’affaires %@</translation>
    </message>
    <message>
        <source>Revenue (12 mo)</source>
        <translation>Chiffre d’affaires (12 mois)</translation>
    </message>
    <message>
        <source>Revenue less costs, past 12 months</source>
        <translation>Chiffre d’affaires moins coûts, 12 derniers mois</translation>
    </message>
    <message>
        <source>Revenue this month against the same month last year</source>
        <translation>Chiffre d’affaires du mois vs le même mois l’an dernier</translation>
    </message>
    <message>
        <source>Revenue · last 12 months</source>
        <translation>Chiffre d’affaires · 12 derniers mois</translation>
    </message>
    <message>
        <source>Runway</source>
        <translation>Autonomie</translation>
    </message>
    <message>
        <source>Set your own formula</source>
        <translation>Définissez votre formule</translation>
    </message>
    <message>
        <source>Show in this tile</source>
        <translation>Afficher dans cette tuile</translation>
    </message>
    <message>
        <source>Since %@</source>
        <translation>Depuis %@</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Objectifs</translation>
    </message>
    <message>
        <source>This month against a year ago</source>
        <translation>Ce mois-ci vs il y a un an</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Trésorerie totale</translation>
    </message>
    <message>
        <source>Where a straight line to the deadline would be today: %@</source>
        <translation>Où serait aujourd’hui une ligne droite jusqu’à l’échéance : %@</translation>
    </message>
    <message>
        <source>Your formula · click to change</source>
        <translation>Votre formule · cliquez pour la modifier</translation>
    </message>
    <message>
        <source>by %@</source>
        <translation>d’ici le %@</translation>
    </message>
    <message>
        <source>e.g. 3 × revenue, or 5 × ARR</source>
        <translation>p. ex. 3 × le chiffre d’affaires, ou 5 × le revenu récurrent annuel</translation>
    </message>
    <message>
        <source>plus investments</source>
        <translation>plus placements</translation>
    </message>
    <message>
        <source>prices %@</source>
        <translation>cours %@</translation>
    </message>
    <message>
        <source>vs %@</source>
        <translation>vs %@</translation>
    </message>
    <message>
        <source>%@ is clear for %@.</source>
        <translation>%@ est soldé pour %@.</translation>
    </message>
    <message>
        <source>%@ of cash · don’t spend this</source>
        <translation>%@ de la trésorerie · à ne pas dépenser</translation>
    </message>
    <message>
        <source>%@ of profit</source>
        <translation>%@ du bénéfice</translation>
    </message>
    <message>
        <source>%@ of profit · %@ shows a loss of %@ so far</source>
        <translation>%@ du bénéfice · %@ affiche une perte de %@ à ce jour</translation>
    </message>
    <message>
        <source>%@ of profit · no profit yet this fiscal year</source>
        <translation>%@ du bénéfice · pas encore de bénéfice cet exercice</translation>
    </message>
    <message>
        <source>%@ of profit · paid in %@: %@</source>
        <translation>%@ du bénéfice · payé sur %@ : %@</translation>
    </message>
    <message>
        <source>%@ of profit, minus %@ paid</source>
        <translation>%@ du bénéfice, moins %@ payés</translation>
    </message>
    <message>
        <source>%@ shows %@: %@ was posted without a tax code</source>
        <translation>%@ affiche %@ : %@ a été comptabilisé sans code de taxe</translation>
    </message>
    <message>
        <source>%@ so far</source>
        <translation>%@ à ce jour</translation>
    </message>
    <message>
        <source>%@ · %@ had nothing to pay.</source>
        <translation>%@ · %@ n’avait rien à payer.</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) went to %@ without a return, so it paid the oldest open return on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) est arrivé sur %@ sans déclaration, il a donc payé la plus ancienne déclaration ouverte de ce compte : %@ · %@.</translation>
    </message>
    <message numerus="yes">
        <source>%ld codes</source>
        <translation>
            <numerusform>%ld code</numerusform>
            <numerusform>%ld codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld days before it was due</source>
        <translation>
            <numerusform>%ld jour avant l’échéance</numerusform>
            <numerusform>%ld jours avant l’échéance</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld periods had nothing to pay.</source>
        <translation>
            <numerusform>%ld période n’avait rien à payer.</numerusform>
            <numerusform>%ld périodes n’avaient rien à payer.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld returns · </source>
        <translation>
            <numerusform>%ld déclaration · </numerusform>
            <numerusform>%ld déclarations · </numerusform>
        </translation>
    </message>
    <message>
        <source>A period with nothing charged or reclaimed shows here once it ends.</source>
        <translation>Une période sans taxe facturée ni récupérée apparaît ici une fois terminée.</translation>
    </message>
    <message>
        <source>Add sales tax, VAT or GST, tax on purchases, or withholding. Tag lines with them on invoices, bills and transactions.</source>
        <translation>Ajoutez la taxe sur les ventes, la TVA ou la GST, la taxe sur les achats ou une retenue à la source. Utilisez-les sur les lignes des factures, des factures fournisseurs et des opérations.</translation>
    </message>
    <message>
        <source>Add the sales tax, VAT or withholding you charge. Returns appear here as you record.</source>
        <translation>Ajoutez la taxe sur les ventes, la TVA ou la retenue que vous appliquez. Les déclarations apparaissent ici au fil de vos saisies.</translation>
    </message>
    <message>
        <source>Adds the tax to the card’s balance</source>
        <translation>Ajoute la taxe au solde de la carte</translation>
    </message>
    <message>
        <source>All of it</source>
        <translation>Tout</translation>
    </message>
    <message>
        <source>All years</source>
        <translation>Toutes les années</translation>
    </message>
    <message>
        <source>Amount (%@)</source>
        <translation>Montant (%@)</translation>
    </message>
    <message>
        <source>An estimate to plan cash, not tax advice. Paid in %@ starts again at %@ when the next fiscal year begins.</source>
        <translation>Une estimation pour prévoir la trésorerie, pas un conseil fiscal. « Payé sur %@ » repart à %@ au début de l’exercice suivant.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Trésorerie et banque</translation>
    </message>
    <message>
        <source>Booked as money the owner put in · %@</source>
        <translation>Comptabilisé comme apport du propriétaire · %@</translation>
    </message>
    <message>
        <source>Change match…</source>
        <translation>Changer le rapprochement…</translation>
    </message>
    <message>
        <source>Changed since filing</source>
        <translation>Modifiée depuis la déclaration</translation>
    </message>
    <message>
        <source>Collecting</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Collecting · the period ends %@</source>
        <translation>En cours · la période se termine le %@</translation>
    </message>
    <message>
        <source>Couldn’t change the match</source>
        <translation>Impossible de changer le rapprochement</translation>
    </message>
    <message>
        <source>Couldn’t mark the return filed</source>
        <translation>Impossible de marquer la déclaration comme déposée</translation>
    </message>
    <message>
        <source>Couldn’t undo the filing</source>
        <translation>Impossible d’annuler le dépôt</translation>
    </message>
    <message>
        <source>Covered</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <source>Covered · %@ paid is more than the %@ estimate</source>
        <translation>Couvert · %@ payés dépassent l’estimation de %@</translation>
    </message>
    <message numerus="yes">
        <source>Due in %ld days</source>
        <translation>
            <numerusform>Échéance dans %ld jour</numerusform>
            <numerusform>Échéance dans %ld jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Due in 1 day</source>
        <translation>Échéance dans 1 jour</translation>
    </message>
    <message>
        <source>Estimate</source>
        <translation>Estimation</translation>
    </message>
    <message>
        <source>Exempt sales</source>
        <translation>Ventes exonérées</translation>
    </message>
    <message>
        <source>Export for accountant</source>
        <translation>Exporter pour le comptable</translation>
    </message>
    <message>
        <source>Filed</source>
        <translation>Déposée</translation>
    </message>
    <message>
        <source>Filed %@</source>
        <translation>Déposée le %@</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since mean the tax office owes you %@. If they belong here, file a correction and record the refund when it comes.</source>
        <translation>Déposée le %@ sans rien à payer. Les écritures ajoutées depuis signifient que l’administration fiscale vous doit %@. Si elles relèvent de cette période, déposez une rectification et enregistrez le remboursement à sa réception.</translation>
    </message>
    <message>
        <source>Filed %@ with nothing to pay. Entries added since put %@ into the period. If they belong here, file a correction with your tax office and pay it.</source>
        <translation>Déposée le %@ sans rien à payer. Les écritures ajoutées depuis portent %@ dans la période. Si elles en relèvent, déposez une rectification auprès de l’administration fiscale et payez-la.</translation>
    </message>
    <message>
        <source>Filed %@ · not paid</source>
        <translation>Déposée le %@ · non payée</translation>
    </message>
    <message>
        <source>Filed %@ · nothing to pay</source>
        <translation>Déposée le %@ · rien à payer</translation>
    </message>
    <message>
        <source>Filed is for returns sent with nothing paid yet, or nothing to pay.</source>
        <translation>« Déposée » concerne les déclarations envoyées sans paiement pour l’instant ou sans rien à payer.</translation>
    </message>
    <message>
        <source>Filed on</source>
        <translation>Déposée le</translation>
    </message>
    <message>
        <source>Filed on %@</source>
        <translation>Déposée le %@</translation>
    </message>
    <message>
        <source>Filed · to pay</source>
        <translation>Déposée · à payer</translation>
    </message>
    <message>
        <source>From lines tagged %@ and everything posted to %@.</source>
        <translation>À partir des lignes marquées %@ et de tout ce qui est comptabilisé sur %@.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Compris</translation>
    </message>
    <message>
        <source>How it’s calculated</source>
        <translation>Mode de calcul</translation>
    </message>
    <message>
        <source>How was it paid?</source>
        <translation>Comment a-t-elle été payée ?</translation>
    </message>
    <message>
        <source>Income tax isn’t a code: its rate lives on the Income tax reserve in Summary.</source>
        <translation>L’impôt sur le revenu n’est pas un code : son taux se règle dans la provision pour impôt sur le revenu du Résumé.</translation>
    </message>
    <message>
        <source>Income tax reserve</source>
        <translation>Provision pour impôt sur le revenu</translation>
    </message>
    <message>
        <source>Income tax · estimate</source>
        <translation>Impôt sur le revenu · estimation</translation>
    </message>
    <message>
        <source>It’s in History, paid.</source>
        <translation>Elle est dans l’historique, payée.</translation>
    </message>
    <message>
        <source>It’s part paid now.</source>
        <translation>Elle est maintenant payée en partie.</translation>
    </message>
    <message>
        <source>Kelvo works out tax from what you record. It isn’t tax advice: check returns with your accountant or tax office before you file.</source>
        <translation>Kelvo calcule les taxes à partir de ce que vous saisissez. Ce n’est pas un conseil fiscal : vérifiez les déclarations avec votre comptable ou l’administration fiscale avant de les déposer.</translation>
    </message>
    <message>
        <source>Mark as filed…</source>
        <translation>Marquer comme déposée…</translation>
    </message>
    <message>
        <source>Mark correction filed</source>
        <translation>Marquer la rectification comme déposée</translation>
    </message>
    <message>
        <source>Mark correction filed…</source>
        <translation>Marquer la rectification comme déposée…</translation>
    </message>
    <message>
        <source>Mark it filed in History</source>
        <translation>La marquer déposée dans l’historique</translation>
    </message>
    <message>
        <source>Matched</source>
        <translation>Rapprochée</translation>
    </message>
    <message>
        <source>Matched automatically</source>
        <translation>Rapprochée automatiquement</translation>
    </message>
    <message>
        <source>Matches %@: %@ in the account.</source>
        <translation>Concorde avec %@ : %@ sur le compte.</translation>
    </message>
    <message>
        <source>Net owed</source>
        <translation>Net dû</translation>
    </message>
    <message>
        <source>Net owed now</source>
        <translation>Net dû maintenant</translation>
    </message>
    <message>
        <source>Next due</source>
        <translation>Prochaine échéance</translation>
    </message>
    <message>
        <source>Next [due date]</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>No bank entry is made. The tax account is cleared against the account you choose.</source>
        <translation>Aucune écriture bancaire n’est créée. Le compte de taxe est soldé contre le compte que vous choisissez.</translation>
    </message>
    <message>
        <source>No paid returns here</source>
        <translation>Aucune déclaration payée ici</translation>
    </message>
    <message>
        <source>No payment has gone to %@ since %@. Record it with Record payment, or pick Paid outside these books.</source>
        <translation>Aucun paiement n’est arrivé sur %@ depuis le %@. Enregistrez-le avec Enregistrer un paiement, ou choisissez Payée hors de ces comptes.</translation>
    </message>
    <message>
        <source>No periods without tax here</source>
        <translation>Aucune période sans taxe ici</translation>
    </message>
    <message>
        <source>No returns are marked filed</source>
        <translation>Aucune déclaration n’est marquée comme déposée</translation>
    </message>
    <message>
        <source>No returns in this year</source>
        <translation>Aucune déclaration cette année</translation>
    </message>
    <message>
        <source>No returns yet</source>
        <translation>Pas encore de déclarations</translation>
    </message>
    <message>
        <source>No tax codes yet</source>
        <translation>Pas encore de codes de taxe</translation>
    </message>
    <message>
        <source>No taxes set up yet</source>
        <translation>Aucune taxe configurée</translation>
    </message>
    <message>
        <source>Not paid yet</source>
        <translation>Pas encore payée</translation>
    </message>
    <message>
        <source>Nothing here yet</source>
        <translation>Rien ici pour l’instant</translation>
    </message>
    <message>
        <source>Nothing to export yet: returns appear once a tax code is used.</source>
        <translation>Rien à exporter pour l’instant : les déclarations apparaissent dès qu’un code de taxe est utilisé.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Rien à payer</translation>
    </message>
    <message>
        <source>Nothing to pay · not marked filed</source>
        <translation>Rien à payer · non marquée comme déposée</translation>
    </message>
    <message>
        <source>Nothing to set aside</source>
        <translation>Rien à mettre de côté</translation>
    </message>
    <message>
        <source>Nothing to set aside · %@ shows a loss of %@ so far</source>
        <translation>Rien à mettre de côté · %@ affiche une perte de %@ à ce jour</translation>
    </message>
    <message>
        <source>Nothing to set aside · no profit yet this fiscal year</source>
        <translation>Rien à mettre de côté · pas encore de bénéfice cet exercice</translation>
    </message>
    <message>
        <source>Nothing was charged or reclaimed in this period, so it is filed as a nil return. Nothing is posted.</source>
        <translation>Rien n’a été facturé ni récupéré sur cette période : elle est déposée comme déclaration néant. Rien n’est comptabilisé.</translation>
    </message>
    <message>
        <source>Open entry</source>
        <translation>Ouvrir l’écriture</translation>
    </message>
    <message>
        <source>Open payment entry</source>
        <translation>Ouvrir l’écriture de paiement</translation>
    </message>
    <message>
        <source>Open the reserve</source>
        <translation>Ouvrir la provision</translation>
    </message>
    <message>
        <source>Owed</source>
        <translation>Dû</translation>
    </message>
    <message>
        <source>Owed back now</source>
        <translation>À recevoir maintenant</translation>
    </message>
    <message>
        <source>Owed back to you</source>
        <translation>Dû à vous</translation>
    </message>
    <message>
        <source>Owed now</source>
        <translation>Dû maintenant</translation>
    </message>
    <message>
        <source>Paid %@.</source>
        <translation>Payée le %@.</translation>
    </message>
    <message>
        <source>Paid (matched automatically)</source>
        <translation>Payée (rapprochée automatiquement)</translation>
    </message>
    <message>
        <source>Paid and filed returns move to History. Last paid: %@ · %@ on %@.</source>
        <translation>Les déclarations payées et déposées passent dans l’historique. Dernier paiement : %@ · %@ le %@.</translation>
    </message>
    <message>
        <source>Paid in %@</source>
        <translation>Payé sur %@</translation>
    </message>
    <message>
        <source>Paid in %@ (%@)</source>
        <translation>Payé sur %@ (%@)</translation>
    </message>
    <message>
        <source>Paid outside these books</source>
        <translation>Payée hors de ces comptes</translation>
    </message>
    <message>
        <source>Paid personally by an owner</source>
        <translation>Payée personnellement par un associé</translation>
    </message>
    <message>
        <source>Payments withheld on</source>
        <translation>Paiements soumis à retenue</translation>
    </message>
    <message>
        <source>Period ended</source>
        <translation>Période terminée</translation>
    </message>
    <message>
        <source>Period ends</source>
        <translation>Fin de période</translation>
    </message>
    <message>
        <source>Pick another year, or show all years.</source>
        <translation>Choisissez une autre année, ou affichez toutes les années.</translation>
    </message>
    <message>
        <source>Pick the entry that paid it.</source>
        <translation>Choisissez l’écriture qui l’a payée.</translation>
    </message>
    <message>
        <source>Posts nowhere</source>
        <translation>Ne comptabilise nulle part</translation>
    </message>
    <message>
        <source>Posts to %@</source>
        <translation>Comptabilise sur %@</translation>
    </message>
    <message>
        <source>Prepared %@ from the books. The line-by-line detail is in the CSV file with the same name.</source>
        <translation>Établie le %@ à partir des comptes. Le détail ligne par ligne est dans le fichier CSV du même nom.</translation>
    </message>
    <message>
        <source>Profit this fiscal year</source>
        <translation>Bénéfice de cet exercice</translation>
    </message>
    <message>
        <source>Q%ld %@</source>
        <translation>T%ld %@</translation>
    </message>
    <message>
        <source>Rates are what you set in Tax codes.</source>
        <translation>Les taux sont ceux que vous définissez dans Codes de taxe.</translation>
    </message>
    <message>
        <source>Ready to pay</source>
        <translation>Prête à payer</translation>
    </message>
    <message>
        <source>Received</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Received %@</source>
        <translation>Reçu le %@</translation>
    </message>
    <message>
        <source>Received so far</source>
        <translation>Reçu à ce jour</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>Remboursée</translation>
    </message>
    <message>
        <source>Returns move here once they are paid in full.</source>
        <translation>Les déclarations arrivent ici une fois entièrement payées.</translation>
    </message>
    <message>
        <source>Returns you pay or mark as filed move here, with periods that had nothing to pay.</source>
        <translation>Les déclarations que vous payez ou marquez comme déposées arrivent ici, avec les périodes qui n’avaient rien à payer.</translation>
    </message>
    <message>
        <source>Same amount</source>
        <translation>Même montant</translation>
    </message>
    <message>
        <source>See them in History</source>
        <translation>Les voir dans l’historique</translation>
    </message>
    <message>
        <source>Set aside</source>
        <translation>À mettre de côté</translation>
    </message>
    <message>
        <source>Someone else paid</source>
        <translation>Quelqu’un d’autre a payé</translation>
    </message>
    <message>
        <source>Stays in To pay until you record the payment.</source>
        <translation>Reste dans À payer jusqu’à ce que vous enregistriez le paiement.</translation>
    </message>
    <message>
        <source>Still owed back</source>
        <translation>Encore à recevoir</translation>
    </message>
    <message>
        <source>Still owed back after this</source>
        <translation>Encore à recevoir après celui-ci</translation>
    </message>
    <message>
        <source>Still to pay</source>
        <translation>Reste à payer</translation>
    </message>
    <message>
        <source>Still to set aside</source>
        <translation>Reste à mettre de côté</translation>
    </message>
    <message>
        <source>Tax account: %@. Codes: %@.</source>
        <translation>Compte de taxe : %@. Codes : %@.</translation>
    </message>
    <message>
        <source>Tax codes</source>
        <translation>Codes de taxe</translation>
    </message>
    <message>
        <source>Tax collected</source>
        <translation>Taxe collectée</translation>
    </message>
    <message>
        <source>Tax on a loss</source>
        <translation>Impôt sur une perte</translation>
    </message>
    <message>
        <source>Tax paid on purchases</source>
        <translation>Taxe payée sur les achats</translation>
    </message>
    <message>
        <source>Taxable purchases</source>
        <translation>Achats taxables</translation>
    </message>
    <message>
        <source>Taxable sales</source>
        <translation>Ventes taxables</translation>
    </message>
    <message>
        <source>That’s more than the tax office owes you on this return.</source>
        <translation>C’est plus que ce que l’administration fiscale vous doit sur cette déclaration.</translation>
    </message>
    <message>
        <source>That’s more than this return owes. The rest stays as a credit on %@.</source>
        <translation>C’est plus que ce que doit cette déclaration. Le reste reste en crédit sur %@.</translation>
    </message>
    <message>
        <source>The income tax settings changed meanwhile</source>
        <translation>Les réglages d’impôt sur le revenu ont changé entre-temps</translation>
    </message>
    <message>
        <source>The payment is already in my books</source>
        <translation>Le paiement est déjà dans mes comptes</translation>
    </message>
    <message>
        <source>The payment reminder for %@ is on your Calendar.</source>
        <translation>Le rappel de paiement du %@ est dans votre Calendrier.</translation>
    </message>
    <message>
        <source>The rate or the amount paid was changed elsewhere after this panel opened. Save yours over it?</source>
        <translation>Le taux ou le montant payé a été modifié ailleurs après l’ouverture de ce panneau. Enregistrer le vôtre par-dessus ?</translation>
    </message>
    <message>
        <source>This payment reached %@ without a return, so Kelvo applied it to the oldest open return on that account.</source>
        <translation>Ce paiement est arrivé sur %@ sans déclaration : Kelvo l’a donc affecté à la plus ancienne déclaration ouverte de ce compte.</translation>
    </message>
    <message>
        <source>Undo filing</source>
        <translation>Annuler le dépôt</translation>
    </message>
    <message>
        <source>Your rate (%)</source>
        <translation>Votre taux (%)</translation>
    </message>
    <message>
        <source>all back</source>
        <translation>tout reçu</translation>
    </message>
    <message>
        <source>due [date]</source>
        <translation>échéance</translation>
    </message>
    <message>
        <source>estimate</source>
        <translation>estimation</translation>
    </message>
    <message>
        <source>filed %@ with %@</source>
        <translation>déposée le %@ avec %@</translation>
    </message>
    <message>
        <source>filed [date]</source>
        <translation>déposée</translation>
    </message>
    <message>
        <source>in part</source>
        <translation>en partie</translation>
    </message>
    <message>
        <source>late</source>
        <translation>en retard</translation>
    </message>
    <message>
        <source>left of %@</source>
        <translation>reste sur %@</translation>
    </message>
    <message>
        <source>met</source>
        <translation>respectée</translation>
    </message>
    <message>
        <source>no deadline tracked</source>
        <translation>aucune échéance suivie</translation>
    </message>
    <message>
        <source>no return</source>
        <translation>pas de déclaration</translation>
    </message>
    <message>
        <source>not marked filed</source>
        <translation>non marquée comme déposée</translation>
    </message>
    <message>
        <source>not yet</source>
        <translation>pas encore</translation>
    </message>
    <message>
        <source>nothing due</source>
        <translation>rien à payer</translation>
    </message>
    <message>
        <source>nothing else due yet</source>
        <translation>rien d’autre à payer pour l’instant</translation>
    </message>
    <message>
        <source>on the day it was due</source>
        <translation>le jour de l’échéance</translation>
    </message>
    <message>
        <source>paid [date]</source>
        <translation>payée</translation>
    </message>
    <message>
        <source>paid before these books</source>
        <translation>payée avant ces comptes</translation>
    </message>
    <message>
        <source>received</source>
        <translation>reçu</translation>
    </message>
    <message>
        <source>return monthly, due the %@ after the month</source>
        <translation>déclaration mensuelle, échéance le %@ du mois suivant</translation>
    </message>
    <message>
        <source>return quarterly, due the %@ after the quarter</source>
        <translation>déclaration trimestrielle, échéance le %@ du mois suivant le trimestre</translation>
    </message>
    <message>
        <source>return yearly, due %@</source>
        <translation>déclaration annuelle, échéance le %@</translation>
    </message>
    <message>
        <source>so far</source>
        <translation>à ce jour</translation>
    </message>
    <message>
        <source>was due</source>
        <translation>était due</translation>
    </message>
    <message>
        <source>was due %@</source>
        <translation>était due le %@</translation>
    </message>
    <message>
        <source>your rate · %@</source>
        <translation>votre taux · %@</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>%@ is in a closed period (closed through %@). Ask for a date after it, or reopen the period in Settings.</source>
        <translation>%@ est dans une période clôturée (clôturée au %@). Demandez une date postérieure ou rouvrez la période dans Réglages.</translation>
    </message>
    <message>
        <source>%@ is off for %@ in Settings → AI agents, in every chat mode.</source>
        <translation>%@ est désactivé pour %@ dans Réglages → Agents IA, dans tous les modes du chat.</translation>
    </message>
    <message>
        <source>%@ may handle bookkeeping differently from larger models. Check what it changes; everything can be undone in Activity.</source>
        <translation>%@ peut tenir la comptabilité autrement que les modèles plus grands. Vérifiez ce qu’il change ; tout peut être annulé dans Activité.</translation>
    </message>
    <message>
        <source>%@: read only</source>
        <translation>%@ : lecture seule</translation>
    </message>
    <message>
        <source>%@’s monthly limit reached</source>
        <translation>Limite mensuelle de %@ atteinte</translation>
    </message>
    <message numerus="yes">
        <source>%ld d late</source>
        <translation>
            <numerusform>%ld j de retard</numerusform>
            <numerusform>%ld j de retard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld failed</source>
        <translation>
            <numerusform>%ld en échec</numerusform>
            <numerusform>%ld en échec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more entries posted in this reply</source>
        <translation>
            <numerusform>%ld écriture de plus passée dans cette réponse</numerusform>
            <numerusform>%ld écritures de plus passées dans cette réponse</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld shown · oldest first</source>
        <translation>%ld sur %ld affichées · les plus anciennes d’abord</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more lines</source>
        <translation>
            <numerusform>+%ld ligne de plus</numerusform>
            <numerusform>+%ld lignes de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>Acts within Settings → AI agents · undo in Activity</source>
        <translation>Agit dans le cadre de Réglages → Agents IA · annulation dans Activité</translation>
    </message>
    <message>
        <source>Acts within what Settings → AI agents allows. Every change can be undone in Activity.</source>
        <translation>Agit dans les limites de Réglages → Agents IA. Chaque modification peut être annulée dans Activité.</translation>
    </message>
    <message>
        <source>Add or manage models…</source>
        <translation>Ajouter ou gérer des modèles…</translation>
    </message>
    <message>
        <source>App and model</source>
        <translation>App et modèle</translation>
    </message>
    <message>
        <source>Applies to this chat. Other AI apps connected to these books follow Settings only.</source>
        <translation>S’applique à ce chat. Les autres apps IA connectées à cette comptabilité suivent uniquement les Réglages.</translation>
    </message>
    <message>
        <source>Approved by you at %@</source>
        <translation>Approuvé par vous à %@</translation>
    </message>
    <message>
        <source>Approved · %@</source>
        <translation>Approuvé · %@</translation>
    </message>
    <message>
        <source>Approved · bill entered</source>
        <translation>Approuvé · facture fournisseur saisie</translation>
    </message>
    <message>
        <source>Approved · entry posted</source>
        <translation>Approuvé · écriture passée</translation>
    </message>
    <message>
        <source>Approved · invoice issued</source>
        <translation>Approuvé · facture émise</translation>
    </message>
    <message>
        <source>Ask a follow-up…</source>
        <translation>Poser une question de suivi…</translation>
    </message>
    <message>
        <source>Ask about your books… type @ to mention an account or contact</source>
        <translation>Posez une question sur votre comptabilité… tapez @ pour citer un compte ou un contact</translation>
    </message>
    <message>
        <source>Ask anything about %@</source>
        <translation>Posez n’importe quelle question sur %@</translation>
    </message>
    <message>
        <source>Ask only</source>
        <translation>Questions seulement</translation>
    </message>
    <message>
        <source>Asks first, in every mode: %@</source>
        <translation>Demande d’abord, dans tous les modes : %@</translation>
    </message>
    <message>
        <source>Attach a file: a receipt, an invoice PDF or a bank statement</source>
        <translation>Joindre un fichier : un reçu, une facture PDF ou un relevé bancaire</translation>
    </message>
    <message>
        <source>Attach files</source>
        <translation>Joindre des fichiers</translation>
    </message>
    <message>
        <source>Attached a file</source>
        <translation>Fichier joint</translation>
    </message>
    <message>
        <source>Attaching a file</source>
        <translation>Ajout d’un fichier</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Bill entered</source>
        <translation>Facture fournisseur saisie</translation>
    </message>
    <message>
        <source>Can’t undo: %@</source>
        <translation>Impossible d’annuler : %@</translation>
    </message>
    <message>
        <source>Changes it made before you stopped stay.</source>
        <translation>Les modifications faites avant l’arrêt sont conservées.</translation>
    </message>
    <message>
        <source>Chat mode</source>
        <translation>Mode du chat</translation>
    </message>
    <message>
        <source>Chats you have here are kept for these books.</source>
        <translation>Les chats que vous avez ici sont conservés pour cette comptabilité.</translation>
    </message>
    <message>
        <source>Checked goals and budgets</source>
        <translation>Objectifs et budgets vérifiés</translation>
    </message>
    <message>
        <source>Checked recent changes</source>
        <translation>Modifications récentes vérifiées</translation>
    </message>
    <message>
        <source>Checked tax</source>
        <translation>Taxes vérifiées</translation>
    </message>
    <message>
        <source>Checked what’s coming up</source>
        <translation>Échéances vérifiées</translation>
    </message>
    <message>
        <source>Checking goals and budgets</source>
        <translation>Vérification des objectifs et budgets</translation>
    </message>
    <message>
        <source>Checking recent changes</source>
        <translation>Vérification des modifications récentes</translation>
    </message>
    <message>
        <source>Checking tax</source>
        <translation>Vérification des taxes</translation>
    </message>
    <message>
        <source>Checking what’s coming up</source>
        <translation>Vérification des échéances</translation>
    </message>
    <message>
        <source>Choose a model below, or add one in Settings → AI agents.</source>
        <translation>Choisissez un modèle ci-dessous ou ajoutez-en un dans Réglages → Agents IA.</translation>
    </message>
    <message>
        <source>Close (Ctrl+J)</source>
        <translation>Fermer (Ctrl+J)</translation>
    </message>
    <message>
        <source>Copied</source>
        <translation>Copié</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Copy as CSV</source>
        <translation>Copier en CSV</translation>
    </message>
    <message>
        <source>Couldn’t approve · nothing changed</source>
        <translation>Approbation impossible · rien n’a changé</translation>
    </message>
    <message>
        <source>Couldn’t finish: %@</source>
        <translation>Impossible de terminer : %@</translation>
    </message>
    <message>
        <source>Couldn’t make the change · nothing changed</source>
        <translation>Modification impossible · rien n’a changé</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice · nothing changed</source>
        <translation>Facture impossible · rien n’a changé</translation>
    </message>
    <message>
        <source>Couldn’t post · nothing changed</source>
        <translation>Passation impossible · rien n’a changé</translation>
    </message>
    <message>
        <source>Couldn’t record the trade</source>
        <translation>Impossible d’enregistrer l’opération</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the AI is told</source>
        <translation>Refusé par vous à %@ · l’IA est prévenue</translation>
    </message>
    <message>
        <source>Declined by you at %@ · the draft was deleted</source>
        <translation>Refusé par vous à %@ · le brouillon a été supprimé</translation>
    </message>
    <message>
        <source>Declined · nothing changed</source>
        <translation>Refusé · rien n’a changé</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Delete chat</source>
        <translation>Supprimer le chat</translation>
    </message>
    <message>
        <source>Draft %@</source>
        <translation>Brouillon %@</translation>
    </message>
    <message>
        <source>Draft bill</source>
        <translation>Brouillon de facture fournisseur</translation>
    </message>
    <message>
        <source>Draft entry</source>
        <translation>Brouillon d’écriture</translation>
    </message>
    <message>
        <source>Draft invoice</source>
        <translation>Brouillon de facture</translation>
    </message>
    <message>
        <source>Draft reminders</source>
        <translation>Rédiger des relances</translation>
    </message>
    <message>
        <source>Draft short payment reminders for the overdue invoices, oldest first.</source>
        <translation>Rédige de courtes relances de paiement pour les factures en retard, les plus anciennes d’abord.</translation>
    </message>
    <message>
        <source>Drafted an entry</source>
        <translation>Écriture rédigée</translation>
    </message>
    <message>
        <source>Drafted an invoice or bill</source>
        <translation>Facture ou facture fournisseur rédigée</translation>
    </message>
    <message>
        <source>Drafting an entry</source>
        <translation>Rédaction d’une écriture</translation>
    </message>
    <message>
        <source>Drafting an invoice or bill</source>
        <translation>Rédaction d’une facture ou facture fournisseur</translation>
    </message>
    <message>
        <source>Due %@</source>
        <translation>Échéance %@</translation>
    </message>
    <message>
        <source>Earlier</source>
        <translation>Plus tôt</translation>
    </message>
    <message>
        <source>Earlier chats</source>
        <translation>Chats précédents</translation>
    </message>
    <message>
        <source>Effort</source>
        <translation>Effort</translation>
    </message>
    <message>
        <source>Entry posted</source>
        <translation>Écriture passée</translation>
    </message>
    <message>
        <source>Esc stops · the reply so far is kept</source>
        <translation>Échap arrête · la réponse jusqu’ici est conservée</translation>
    </message>
    <message>
        <source>Every change waits for your Approve</source>
        <translation>Chaque modification attend votre approbation</translation>
    </message>
    <message>
        <source>Every change waits in the chat for Approve or Decline.</source>
        <translation>Chaque modification attend dans le chat Approuver ou Refuser.</translation>
    </message>
    <message>
        <source>Export the profit and loss from %@ to %@ as a PDF.</source>
        <translation>Exporte le compte de résultat du %@ au %@ en PDF.</translation>
    </message>
    <message>
        <source>For %@</source>
        <translation>Pour %@</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Élevé</translation>
    </message>
    <message>
        <source>Higher effort thinks longer and uses more of your limit.</source>
        <translation>Un effort plus élevé réfléchit plus longtemps et consomme davantage votre limite.</translation>
    </message>
    <message>
        <source>Imported a statement</source>
        <translation>Relevé importé</translation>
    </message>
    <message>
        <source>Importing a statement</source>
        <translation>Import d’un relevé</translation>
    </message>
    <message>
        <source>Invoice issued</source>
        <translation>Facture émise</translation>
    </message>
    <message>
        <source>Issued %@</source>
        <translation>Émise le %@</translation>
    </message>
    <message>
        <source>Jump to latest</source>
        <translation>Aller au plus récent</translation>
    </message>
    <message>
        <source>Jump to latest · writing</source>
        <translation>Aller au plus récent · en cours d’écriture</translation>
    </message>
    <message numerus="yes">
        <source>Kept %ld days on this computer · change in Settings</source>
        <translation>
            <numerusform>Conservés %ld jour sur cet ordinateur · modifiable dans Réglages</numerusform>
            <numerusform>Conservés %ld jours sur cet ordinateur · modifiable dans Réglages</numerusform>
        </translation>
    </message>
    <message>
        <source>Kept on this computer until you clear them</source>
        <translation>Conservés sur cet ordinateur jusqu’à ce que vous les effaciez</translation>
    </message>
    <message>
        <source>Look at the attached files.</source>
        <translation>Regarde les fichiers joints.</translation>
    </message>
    <message>
        <source>Looked at accounts</source>
        <translation>Comptes consultés</translation>
    </message>
    <message>
        <source>Looked at contacts</source>
        <translation>Contacts consultés</translation>
    </message>
    <message>
        <source>Looked at invoices and bills</source>
        <translation>Factures et factures fournisseurs consultées</translation>
    </message>
    <message>
        <source>Looking at accounts</source>
        <translation>Consultation des comptes</translation>
    </message>
    <message>
        <source>Looking at contacts</source>
        <translation>Consultation des contacts</translation>
    </message>
    <message>
        <source>Looking at invoices and bills</source>
        <translation>Consultation des factures et factures fournisseurs</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>Made a PDF</source>
        <translation>PDF créé</translation>
    </message>
    <message>
        <source>Made an invoice for the sale</source>
        <translation>Facture de la vente créée</translation>
    </message>
    <message>
        <source>Make an invoice</source>
        <translation>Faire une facture</translation>
    </message>
    <message>
        <source>Make an invoice for the sale %@ that replaces it, so the income counts once.</source>
        <translation>Fais une facture pour la vente %@ qui la remplace, afin que le revenu ne compte qu’une fois.</translation>
    </message>
    <message>
        <source>Making a PDF</source>
        <translation>Création d’un PDF</translation>
    </message>
    <message>
        <source>Making an invoice for the sale</source>
        <translation>Création de la facture de la vente</translation>
    </message>
    <message>
        <source>Medium</source>
        <translation>Moyen</translation>
    </message>
    <message>
        <source>Mention an account or contact</source>
        <translation>Citer un compte ou un contact</translation>
    </message>
    <message>
        <source>Model name, e.g. gpt-5-codex</source>
        <translation>Nom du modèle, p. ex. gpt-5-codex</translation>
    </message>
    <message>
        <source>Needs permission</source>
        <translation>Demande l’autorisation</translation>
    </message>
    <message>
        <source>New chat</source>
        <translation>Nouveau chat</translation>
    </message>
    <message>
        <source>No bill is overdue now.</source>
        <translation>Aucune facture fournisseur n’est en retard pour l’instant.</translation>
    </message>
    <message>
        <source>No chat matches.</source>
        <translation>Aucun chat ne correspond.</translation>
    </message>
    <message>
        <source>No longer available</source>
        <translation>N’est plus disponible</translation>
    </message>
    <message>
        <source>No longer waiting</source>
        <translation>N’attend plus</translation>
    </message>
    <message>
        <source>No matching account or contact</source>
        <translation>Aucun compte ni contact correspondant</translation>
    </message>
    <message>
        <source>Not available for the same reason.</source>
        <translation>Indisponible pour la même raison.</translation>
    </message>
    <message>
        <source>Not available: Settings → AI agents lets %@ read only.</source>
        <translation>Indisponible : Réglages → Agents IA n’autorise %@ qu’à lire.</translation>
    </message>
    <message>
        <source>Nothing is overdue now.</source>
        <translation>Rien n’est en retard pour l’instant.</translation>
    </message>
    <message>
        <source>Nothing was sent, and nothing in your books changed.</source>
        <translation>Rien n’a été envoyé et rien n’a changé dans votre comptabilité.</translation>
    </message>
    <message>
        <source>Off, in every mode: %@</source>
        <translation>Désactivé dans tous les modes : %@</translation>
    </message>
    <message>
        <source>Off: none</source>
        <translation>Désactivé : rien</translation>
    </message>
    <message>
        <source>Open AI agents settings</source>
        <translation>Ouvrir les réglages Agents IA</translation>
    </message>
    <message>
        <source>Open AI agents settings…</source>
        <translation>Ouvrir les réglages Agents IA…</translation>
    </message>
    <message>
        <source>Open in Bills</source>
        <translation>Ouvrir dans Factures fournisseurs</translation>
    </message>
    <message>
        <source>Open in Invoices</source>
        <translation>Ouvrir dans Factures</translation>
    </message>
    <message>
        <source>Open report</source>
        <translation>Ouvrir le rapport</translation>
    </message>
    <message>
        <source>Overdue bills</source>
        <translation>Factures fournisseurs en retard</translation>
    </message>
    <message>
        <source>Overdue invoices</source>
        <translation>Factures en retard</translation>
    </message>
    <message>
        <source>Raise the limit</source>
        <translation>Relever la limite</translation>
    </message>
    <message>
        <source>Ran a report</source>
        <translation>Rapport exécuté</translation>
    </message>
    <message>
        <source>Read a ledger</source>
        <translation>Grand livre lu</translation>
    </message>
    <message>
        <source>Read key figures</source>
        <translation>Chiffres clés lus</translation>
    </message>
    <message>
        <source>Read profit and loss</source>
        <translation>Compte de résultat lu</translation>
    </message>
    <message>
        <source>Read the balance sheet</source>
        <translation>Bilan lu</translation>
    </message>
    <message>
        <source>Read the forecast</source>
        <translation>Prévision lue</translation>
    </message>
    <message>
        <source>Read the guide</source>
        <translation>Guide lu</translation>
    </message>
    <message>
        <source>Read the overview</source>
        <translation>Vue d’ensemble lue</translation>
    </message>
    <message>
        <source>Reading a ledger</source>
        <translation>Lecture d’un grand livre</translation>
    </message>
    <message>
        <source>Reading key figures</source>
        <translation>Lecture des chiffres clés</translation>
    </message>
    <message>
        <source>Reading profit and loss</source>
        <translation>Lecture du compte de résultat</translation>
    </message>
    <message>
        <source>Reading the balance sheet</source>
        <translation>Lecture du bilan</translation>
    </message>
    <message>
        <source>Reading the forecast</source>
        <translation>Lecture de la prévision</translation>
    </message>
    <message>
        <source>Reading the guide</source>
        <translation>Lecture du guide</translation>
    </message>
    <message>
        <source>Reading the overview</source>
        <translation>Lecture de la vue d’ensemble</translation>
    </message>
    <message>
        <source>Reads and answers. Nothing in the books can change.</source>
        <translation>Lit et répond. Rien ne peut changer dans la comptabilité.</translation>
    </message>
    <message>
        <source>Reads only · nothing in the books can change</source>
        <translation>Lecture seule · rien ne peut changer dans la comptabilité</translation>
    </message>
    <message>
        <source>Recorded a payment</source>
        <translation>Paiement enregistré</translation>
    </message>
    <message>
        <source>Recorded a trade</source>
        <translation>Opération enregistrée</translation>
    </message>
    <message>
        <source>Recorded transactions</source>
        <translation>Opérations enregistrées</translation>
    </message>
    <message>
        <source>Recording a payment</source>
        <translation>Enregistrement d’un paiement</translation>
    </message>
    <message>
        <source>Recording a trade</source>
        <translation>Enregistrement d’une opération</translation>
    </message>
    <message>
        <source>Recording transactions</source>
        <translation>Enregistrement des opérations</translation>
    </message>
    <message>
        <source>Remove what changed first, or decline.</source>
        <translation>Retirez d’abord ce qui a changé, ou refusez.</translation>
    </message>
    <message>
        <source>Replaced by invoice %@, so the income counts once</source>
        <translation>Remplacée par la facture %@, afin que le revenu ne compte qu’une fois</translation>
    </message>
    <message>
        <source>Replaces %@, now voided, so the income counts once</source>
        <translation>Remplace %@, désormais annulée, afin que le revenu ne compte qu’une fois</translation>
    </message>
    <message>
        <source>Resets %@</source>
        <translation>Réinitialisation le %@</translation>
    </message>
    <message>
        <source>Results vary by model: larger ones are more careful with your books.</source>
        <translation>Les résultats varient selon le modèle : les plus grands sont plus soigneux avec votre comptabilité.</translation>
    </message>
    <message>
        <source>Running a report</source>
        <translation>Exécution d’un rapport</translation>
    </message>
    <message>
        <source>Runs %@ on this computer with your own sign-in, connected to these books over MCP.</source>
        <translation>Exécute %@ sur cet ordinateur avec votre propre connexion, relié à cette comptabilité par MCP.</translation>
    </message>
    <message>
        <source>Runs %@ on this computer. Nothing leaves it.</source>
        <translation>Exécute %@ sur cet ordinateur. Rien n’en sort.</translation>
    </message>
    <message>
        <source>Sale recorded</source>
        <translation>Vente enregistrée</translation>
    </message>
    <message>
        <source>Saved a contact</source>
        <translation>Contact enregistré</translation>
    </message>
    <message>
        <source>Saving a contact</source>
        <translation>Enregistrement d’un contact</translation>
    </message>
    <message>
        <source>Search chats</source>
        <translation>Rechercher des chats</translation>
    </message>
    <message>
        <source>Searched entries</source>
        <translation>Écritures recherchées</translation>
    </message>
    <message>
        <source>Searching entries</source>
        <translation>Recherche d’écritures</translation>
    </message>
    <message>
        <source>See Activity</source>
        <translation>Voir Activité</translation>
    </message>
    <message>
        <source>Sees: %@ · %@</source>
        <translation>Voit : %@ · %@</translation>
    </message>
    <message>
        <source>Send</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Set by Settings → AI agents · read only</source>
        <translation>Défini par Réglages → Agents IA · lecture seule</translation>
    </message>
    <message>
        <source>Stop (Esc)</source>
        <translation>Arrêter (Échap)</translation>
    </message>
    <message>
        <source>Stopped by you.</source>
        <translation>Arrêté par vous.</translation>
    </message>
    <message>
        <source>The books moved on: %@ has a payment now.</source>
        <translation>La comptabilité a changé : %@ a désormais un paiement.</translation>
    </message>
    <message>
        <source>The only mode Settings allows now.</source>
        <translation>Le seul mode que les Réglages autorisent désormais.</translation>
    </message>
    <message>
        <source>The reply stopped before its next step.</source>
        <translation>La réponse s’est arrêtée avant son étape suivante.</translation>
    </message>
    <message>
        <source>Thinking</source>
        <translation>Réflexion</translation>
    </message>
    <message>
        <source>Thinking…</source>
        <translation>Réflexion…</translation>
    </message>
    <message>
        <source>This chat · %@</source>
        <translation>Ce chat · %@</translation>
    </message>
    <message>
        <source>This key has used %@ of its %@ limit this month.</source>
        <translation>Cette clé a utilisé %@ de sa limite de %@ ce mois-ci.</translation>
    </message>
    <message>
        <source>Thought it through</source>
        <translation>Réflexion faite</translation>
    </message>
    <message>
        <source>Undone by you at %@ · still in Activity</source>
        <translation>Annulé par vous à %@ · toujours dans Activité</translation>
    </message>
    <message>
        <source>Undone since · still in Activity</source>
        <translation>Annulé depuis · toujours dans Activité</translation>
    </message>
    <message>
        <source>Undone · removed from the books</source>
        <translation>Annulé · retiré de la comptabilité</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message numerus="yes">
        <source>Used %ld tools</source>
        <translation>
            <numerusform>%ld outil utilisé</numerusform>
            <numerusform>%ld outils utilisés</numerusform>
        </translation>
    </message>
    <message>
        <source>Used 1 tool</source>
        <translation>1 outil utilisé</translation>
    </message>
    <message>
        <source>Uses %@ with your %@ key. What it reads from these books is sent to %@.</source>
        <translation>Utilise %@ avec votre clé %@. Ce qu’il lit dans cette comptabilité est envoyé à %@.</translation>
    </message>
    <message>
        <source>Voided an entry</source>
        <translation>Écriture annulée</translation>
    </message>
    <message>
        <source>Voided an invoice or bill</source>
        <translation>Facture ou facture fournisseur annulée</translation>
    </message>
    <message>
        <source>Voiding an entry</source>
        <translation>Annulation d’une écriture</translation>
    </message>
    <message>
        <source>Voiding an invoice or bill</source>
        <translation>Annulation d’une facture ou facture fournisseur</translation>
    </message>
    <message>
        <source>Waiting for you · %@</source>
        <translation>Vous attend · %@</translation>
    </message>
    <message>
        <source>Waiting for you · enter bill</source>
        <translation>Vous attend · saisir la facture fournisseur</translation>
    </message>
    <message>
        <source>Waiting for you · issue invoice</source>
        <translation>Vous attend · émettre la facture</translation>
    </message>
    <message>
        <source>Waiting for you · post entry</source>
        <translation>Vous attend · passer l’écriture</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, even in Auto.</source>
        <translation>Attend car Réglages → Agents IA demande d’abord pour %@, même en Auto.</translation>
    </message>
    <message>
        <source>Waits because Settings → AI agents asks first for %@, in every chat mode.</source>
        <translation>Attend car Réglages → Agents IA demande d’abord pour %@, dans tous les modes du chat.</translation>
    </message>
    <message>
        <source>Waits because this chat is set to Needs permission.</source>
        <translation>Attend car ce chat est réglé sur Demande l’autorisation.</translation>
    </message>
    <message>
        <source>Write a short payment request for %@ that I can send to %@.</source>
        <translation>Rédige une courte demande de paiement pour %@ que je peux envoyer à %@.</translation>
    </message>
    <message>
        <source>Write the request</source>
        <translation>Rédiger la demande</translation>
    </message>
    <message>
        <source>Yesterday</source>
        <translation>Hier</translation>
    </message>
    <message>
        <source>You can also export this profit and loss.</source>
        <translation>Vous pouvez aussi exporter ce compte de résultat.</translation>
    </message>
    <message>
        <source>You can also make an invoice for this sale.</source>
        <translation>Vous pouvez aussi faire une facture pour cette vente.</translation>
    </message>
    <message>
        <source>You can also send %@ a payment request.</source>
        <translation>Vous pouvez aussi envoyer une demande de paiement à %@.</translation>
    </message>
    <message>
        <source>app’s own</source>
        <translation>propre à l’app</translation>
    </message>
    <message>
        <source>balanced</source>
        <translation>équilibré</translation>
    </message>
    <message>
        <source>careful work</source>
        <translation>travail soigné</translation>
    </message>
    <message>
        <source>change</source>
        <translation>modifier</translation>
    </message>
    <message>
        <source>deepest</source>
        <translation>le plus approfondi</translation>
    </message>
    <message>
        <source>done</source>
        <translation>fait</translation>
    </message>
    <message>
        <source>fastest</source>
        <translation>le plus rapide</translation>
    </message>
    <message>
        <source>free</source>
        <translation>gratuit</translation>
    </message>
    <message>
        <source>from Codex settings</source>
        <translation>des réglages de Codex</translation>
    </message>
    <message>
        <source>invoice made</source>
        <translation>facture faite</translation>
    </message>
    <message>
        <source>issue</source>
        <translation>émettre</translation>
    </message>
    <message>
        <source>issued</source>
        <translation>émise</translation>
    </message>
    <message>
        <source>journal entry</source>
        <translation>écriture de journal</translation>
    </message>
    <message>
        <source>made by %@</source>
        <translation>fait par %@</translation>
    </message>
    <message>
        <source>make invoice</source>
        <translation>faire une facture</translation>
    </message>
    <message>
        <source>money in</source>
        <translation>entrée d’argent</translation>
    </message>
    <message>
        <source>money out</source>
        <translation>sortie d’argent</translation>
    </message>
    <message>
        <source>not installed</source>
        <translation>non installé</translation>
    </message>
    <message>
        <source>payment recorded</source>
        <translation>paiement enregistré</translation>
    </message>
    <message>
        <source>post entry</source>
        <translation>passer l’écriture</translation>
    </message>
    <message>
        <source>posted</source>
        <translation>passée</translation>
    </message>
    <message>
        <source>private</source>
        <translation>privé</translation>
    </message>
    <message>
        <source>quick answers</source>
        <translation>réponses rapides</translation>
    </message>
    <message>
        <source>rate %@</source>
        <translation>taux %@</translation>
    </message>
    <message>
        <source>record payment</source>
        <translation>enregistrer le paiement</translation>
    </message>
    <message>
        <source>record trade</source>
        <translation>enregistrer une opération</translation>
    </message>
    <message>
        <source>save contact</source>
        <translation>enregistrer le contact</translation>
    </message>
    <message>
        <source>set rate</source>
        <translation>fixer le taux</translation>
    </message>
    <message>
        <source>the customer</source>
        <translation>le client</translation>
    </message>
    <message>
        <source>trade recorded</source>
        <translation>opération enregistrée</translation>
    </message>
    <message>
        <source>transfer</source>
        <translation>virement</translation>
    </message>
    <message>
        <source>void</source>
        <translation>annuler</translation>
    </message>
    <message>
        <source>voided</source>
        <translation>annulée</translation>
    </message>
    <message>
        <source>your key</source>
        <translation>votre clé</translation>
    </message>
    <message>
        <source>your plan</source>
        <translation>votre forfait</translation>
    </message>
    <message>
        <source>Settings → AI agents · the ceiling</source>
        <translation>Réglages → Agents IA · le plafond</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Solde en %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ peut encore être comptabilisé à part.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ n’a pas de cours au %@, il n’est donc pas converti</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ n’ont pas de cours au %@, ils ne sont donc pas convertis</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ exclu · pas de cours au %@</translation>
    </message>
    <message>
        <source>%@ at cost · no %@ rate</source>
        <translation>%@ au coût · pas de cours au %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ non converti</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>%@ seulement</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Réévaluation de %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ attend un cours.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ correspond au %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · réévalué</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · enregistré en %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld déjà dans vos comptes</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld devises · en %@ aux cours du %@</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld dans une période clôturée</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld laissées pour plus tard · sans catégorie ou décochées</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld sans catégorie</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld prêtes</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows</source>
        <translation>
            <numerusform>%ld ligne</numerusform>
            <numerusform>%ld lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>
            <numerusform>%ld ligne n’a ni date ni montant lisible et sera ignorée : %@</numerusform>
            <numerusform>%ld lignes n’ont ni date ni montant lisible et seront ignorées : %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld ignorées · déjà dans vos comptes</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld ignorées · dans une période clôturée</translation>
    </message>
    <message numerus="yes">
        <source>%ld transactions added to %@</source>
        <translation>
            <numerusform>%ld opération ajoutée à %@</numerusform>
            <numerusform>%ld opérations ajoutées à %@</numerusform>
        </translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 écriture utilise ce compte (solde %@), il ne peut donc pas être supprimé. Archivez-le plutôt : son historique reste dans vos rapports.</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>Un fichier CSV ou Excel téléchargé depuis le site de votre banque.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Une carte créditrice reste sous Cartes : ce montant n’est pas ajouté à la trésorerie.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Un compte multidevise (Wise, Revolut) peut en détenir plusieurs.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Ajouter une règle</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Toutes (%ld)</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Déjà dans vos comptes · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Toujours utiliser %@ pour les libellés contenant</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Un import est une seule modification. Annulez-le depuis le résultat ou depuis Activité.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Solde (contrôle uniquement)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Contrôle du solde : le fichier se termine à %@ le %@, tout comme %@ ce jour-là. Ils concordent.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Contrôle du solde : le fichier se termine à %@ le %@, mais %@ affiche %@ ce jour-là. Rapprochez pour trouver l’écart.</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>La banque et la caisse sont des actifs dans Trésorerie et banque. Une carte est une dette dans Cartes de crédit, affichée comme due.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Import bancaire</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Banque liste les comptes où se trouve votre argent, avec leurs soldes dans chaque devise. Ajoutez-en un, puis importez ses relevés pour récupérer les opérations.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Comptabiliser la réévaluation de %@</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Comptabiliser la réévaluation</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%@ comptabilisé sur %@ le %@.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Réévaluation de %@ comptabilisée · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Comptabilisé · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Importez les opérations d’un fichier de relevé. Les règles choisissent la catégorie ; Kelvo apprend aussi de vos choix précédents.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Par devise</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATÉGORIE</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>COLONNE DU FICHIER</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>CONTACT</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Les cartes sont listées à part de la trésorerie : ce que vous devez est affiché comme dû, jamais avec un signe moins, et n’est pas déduit de la trésorerie.</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Vérifiées dans l’ordre. La première règle dont le texte figure dans le libellé l’emporte.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Choisir un compte bancaire</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Choisir une catégorie…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Choisissez un relevé (CSV ou Excel) téléchargé depuis le site de votre banque</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Choisir un fichier…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Choisissez les colonnes de date, de libellé et de montant</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Colonne %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>Impossible de comptabiliser la réévaluation</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>Impossible d’importer le relevé</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>Impossible de lire le fichier</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Dates</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Supprimer la règle</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>Supprimer la règle %ld ?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Détecter à nouveau</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Téléchargez-le depuis le site de votre banque. Kelvo retient les colonnes de chaque compte.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>Déposez ici un relevé CSV ou Excel</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Gain/perte de change</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>PREMIÈRES LIGNES</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>Change · %@</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>La première ligne est un en-tête</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Opérations en devises</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Dates, libellés et montants trouvés dans %ld lignes sur %ld</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Selon votre règle</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>Masqué des listes de choix et de Banque ; conservé dans les rapports.</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld transactions</source>
        <translation>
            <numerusform>Importer %ld opération</numerusform>
            <numerusform>Importer %ld opérations</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>Importer 1 opération</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Importer un relevé</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>Import de %ld sur %ld</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>Les imports cessent de l’utiliser. Les écritures passées ne changent pas.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Importer…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Entrées %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>Dans une période clôturée</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>Dans une période clôturée · comptes clôturés au %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Crédit sur la carte</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>Créditrice : vous avez payé plus que vous n’avez dépensé</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Entrée ou sortie selon le montant</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo n’y a trouvé aucune ligne. Vérifiez qu’il s’agit du relevé au format CSV ou Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo lit les fichiers CSV et Excel. Téléchargez le relevé depuis votre banque dans l’un de ces formats et réessayez.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo retient ces choix pour %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Dernier import %@</translation>
    </message>
    <message numerus="yes">
        <source>Like %ld past entries</source>
        <translation>
            <numerusform>Comme %ld écriture passée</numerusform>
            <numerusform>Comme %ld écritures passées</numerusform>
        </translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Comme 1 écriture passée</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Marquer comme banque</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>Moins signifie une entrée</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>Moins signifie une sortie</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Les entrées et les sorties sont dans des colonnes séparées</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Gain net %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Perte nette %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Jamais utilisé</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Nouveau compte bancaire</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Pas de cours %@</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Aucun compte bancaire, de caisse ou de carte pour l’instant</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>Aucune date de ce fichier n’a pu être lue avec ces choix. Vérifiez quelle colonne contient la date et comment elle est écrite.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Pas de cours</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Pas de cours au %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Aucune règle pour l’instant. Cochez « Toujours utiliser » pendant la vérification d’un import, ou ajoutez-en une ici.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Aucun relevé importé pour l’instant</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Aucune des %ld dates ne correspond à cet ordre.</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Rien à vérifier tant que les dates ne peuvent pas être lues.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>Ou marquez un compte existant · comptes d’actif dans Trésorerie et banque</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Sorties %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Dû sur la carte</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Payé à la carte au-delà des dépenses</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Lecture du fichier…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>Rapprocher %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Rapproché jusqu’au %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Enregistrer un paiement à cette carte →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>Impossible de retirer une devise qu’il détient encore (%@).</translation>
    </message>
    <message numerus="yes">
        <source>Review %ld rows</source>
        <translation>
            <numerusform>Vérifier %ld ligne</numerusform>
            <numerusform>Vérifier %ld lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>Vérifier 1 ligne</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Règles</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Enregistrer la règle</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>Définir le cours %@…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Définir les cours…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Définir le cours…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Tout afficher (%ld)</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Afficher les %ld dernières</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Ignorer cette colonne</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Dépensé depuis le dernier paiement</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Relevé importé</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Relevés</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>Les choix enregistrés lors de votre import de %@</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>Les choix enregistrés</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Ces choix</translation>
    </message>
    <message numerus="yes">
        <source>These choices read 0 of %ld rows</source>
        <translation>
            <numerusform>Ces choix lisent 0 ligne sur %ld</numerusform>
            <numerusform>Ces choix lisent 0 ligne sur %ld</numerusform>
        </translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Elles peuvent être réimportées ; les lignes déjà ajoutées sont reconnues.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>Ce fichier contient plus que ce que Kelvo peut lire en une fois</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>Ce fichier est trop volumineux</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>Ce fichier semble vide</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>Ce fichier écrit les dates sous la forme %@ (%@). %@ attendent %@, donc aucune date n’a pu être lue.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Ce n’est pas un classeur Excel que Kelvo peut lire. Enregistrez-le en .xlsx ou CSV et réessayez.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Pour récupérer son historique, importez un relevé après l’avoir ajouté.</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Saisissez le texte à rechercher et choisissez une catégorie.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Saisissez le texte à rechercher.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>UTILISER COMME</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>UTILISÉE</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Annuler l’import</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Change latent · %@</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Déjà utilisé avec ce contact</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Voir l’écriture</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Voir le grand livre</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>QUAND LE LIBELLÉ CONTIENT</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>Ce que vous paierez à l’émetteur de la carte</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Sans cours au %@ pour %@, %@ est exclu de la trésorerie et ne peut pas être réévalué.</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>aux cours du %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>comptabilisé</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>p. ex. AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>p. ex. Qonto Compte courant</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>dernière écriture %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>dernier import %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>aucune écriture pour l’instant</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>aucun import pour l’instant</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>pas de cours</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>non converti</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>non compté</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>vaut maintenant %@ à %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>dans les comptes à %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>enregistré comme règle</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>« %@ » : les imports cessent de l’utiliser. Les écritures passées ne changent pas.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ en crédit</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ en cours · %ld sur %ld cochées · écart %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ est rapproché · %ld cochées · solde de clôture %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ est rapproché · aucune opération · solde de clôture %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld entries in the books</source>
        <translation>
            <numerusform>%ld écriture dans les comptes</numerusform>
            <numerusform>%ld écritures dans les comptes</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld écritures sur %ld figurent sur ce relevé.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld sur %ld cochées</translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry</source>
        <translation>
            <numerusform>%ld ligne du relevé n’a pas d’écriture</numerusform>
            <numerusform>%ld lignes du relevé n’ont pas d’écriture</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statements</source>
        <translation>
            <numerusform>%ld relevé</numerusform>
            <numerusform>%ld relevés</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld cochées</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 ligne du relevé (%@ · %@ · %@) ressemble à %@ du %@. Le récapitulatif propose de la cocher.</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 ligne du relevé n’a pas d’écriture. Elle est dans le récapitulatif, prête à être ajoutée.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 ligne du relevé ressemble à %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Un écart nul sans rien de coché peut signifier que le pointage n’a pas commencé. Cochez ce qui figure sur le relevé, ou confirmez qu’il est vide.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Comptes qui pourraient être rapprochés</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Ajoutez-la et elle revient datée du %@, cochée.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Ajouter l’opération manquante…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Ajouter ce qui manque…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Ajouter cette ligne…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Ajoutée par vous</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Montant dû</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Tel qu’indiqué sur le relevé ; un signe moins s’il est à découvert.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Impossible de terminer pour l’instant</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Débit</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Débits</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Débits cochés · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Clôturer les comptes au %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Solde de clôture du relevé</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Reprenez deux informations du relevé de %@, puis cochez chaque écriture qui y figure.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>Impossible d’abandonner</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>Impossible de commencer</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Couvre %@ – %@</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>Abandonner ce rapprochement ?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Abandonner…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Tout est coché</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Tout correspond au relevé.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Terminer</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Terminer le rapprochement</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Terminer sera possible quand l’écart sera de %@. Encore %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Terminé le %@. Ces coches sont verrouillées ; pour en modifier une, rouvrez %@ ci-dessous.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Premier relevé · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>De %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>Des relevés précédents</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Historique · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>S’ils figurent tous deux sur votre relevé, cochez-les.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Si elle figure sur votre relevé, cochez-la.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Si le relevé montre des intérêts, des frais ou un débit non enregistré, ajoutez-le. Vérifiez aussi le solde du relevé pour une faute de frappe.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>En cours · %ld sur %ld cochées</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>Ses coches sont effacées. Vos écritures ne changent pas.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>Ses coches peuvent de nouveau être modifiées. Terminez-le à nouveau quand elles sont justes.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Correspond à l’écart</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Entrées cochées · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Sorties cochées · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>Mon relevé ne montre aucune opération pour cette période et se termine à %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Aucun compte à rapprocher pour l’instant</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Non cochées</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Rien dans la liste ne fait %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>Rien n’est coché, donc un écart nul ne prouve encore rien.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Rien sur ce relevé ne va dans ce sens.</translation>
    </message>
    <message numerus="yes">
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>
            <numerusform>Rien de coché : %ld écriture est datée dans la période, mais elle n’est pas marquée comme figurant sur le relevé.</numerusform>
            <numerusform>Rien de coché : %ld écritures sont datées dans la période, mais aucune n’est marquée comme figurant sur le relevé.</numerusform>
        </translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>Rien à cocher sur ce relevé</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Un débit correspond à l’écart</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Une écriture correspond à l’écart</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Ouvrir Banque</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>Ou envoyez le relevé à votre application d’IA : elle le coche pour vous, à vérifier.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Dû au début</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Dû au début · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Dû selon le relevé</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Paiements cochés · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Préparé par %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Préparé par %@ à partir de %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Préparé par %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Prêt. Terminer verrouille ces %ld coches.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Prêt. Terminer verrouille cette coche.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Prêt. Terminer enregistre un relevé vide ; rien n’est coché.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Rapprocher %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Rapproché jusqu’au %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Rapproché jusqu’au %@ · %@ est à faire</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>Le rapprochement compare un compte bancaire, de caisse ou de carte à son relevé. Marquez un compte comme tel, ou ajoutez-en un nouveau.</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>Rouvrir ce rapprochement ?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Même montant, autre date. Si c’est la même, cochez-la.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Garder pour plus tard</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>Enregistré dans vos comptes ; reprenez là où vous vous êtes arrêté.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>La recherche porte sur le libellé, le numéro et le montant.</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Afficher le récapitulatif</translation>
    </message>
    <message numerus="yes">
        <source>Split · %ld accounts</source>
        <translation>
            <numerusform>Ventilé · %ld compte</numerusform>
            <numerusform>Ventilé · %ld comptes</numerusform>
        </translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Commencer le pointage</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Début · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Début · solde d’ouverture</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Part de %@, le solde au %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Part de %@, le solde de clôture de votre relevé du %@.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Part de %@.</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Relevé %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Relevé %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Solde du relevé</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Fin du relevé</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Relevé · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Les comptes sont clôturés au %@.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Les comptes ne sont pas encore clôturés.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>L’écart est nul. Vérifiez les coches, puis terminez : terminer vous revient.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>Le relevé et les comptes ne montrent aucune activité.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>Le relevé est %@ au-dessus de ce que vous avez coché.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>Le relevé est %@ en dessous de ce que vous avez coché.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>Le relevé indique %@ de moins dû que ce que vous avez coché.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>Le relevé indique %@ de plus dû que ce que vous avez coché.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>Il n’y a aucune écriture sur %@ au %@ ou avant. Si le relevé montre des intérêts ou des frais, ajoutez-les.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Ce relevé</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>Cocher %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Cocher les deux</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>La cocher</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Cochez ou ajoutez ce qui manque encore ; terminer vous revient.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Cochées</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Solde coché</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Coché, dû</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Virement depuis %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Virement vers %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Deux écritures font ensemble l’écart</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Saisissez le solde de clôture pour commencer</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Annuler ce rapprochement pour corriger ses coches</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>Ce que la carte indique que vous devez. Si elle vous montre en crédit, saisissez un signe moins.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>Ce que la carte indique que vous devez ; un signe moins si vous êtes en crédit.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Sans rien à cocher, Terminer demande votre confirmation que le relevé est vide lui aussi.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>Vaut %@ au cours du jour (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Vous avez confirmé que le relevé ne montre aucune opération ; les écritures de la période restent non cochées.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>solde de clôture</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>se termine le %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>terminé le %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>aucune opération</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>préparé par %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Rechercher libellé, numéro ou montant</translation>
    </message>
    <message>
        <source>Add a missing transaction</source>
        <translation>Ajouter une opération manquante</translation>
    </message>
    <message>
        <source>Add and tick</source>
        <translation>Ajouter et cocher</translation>
    </message>
    <message>
        <source>Charged to</source>
        <translation>Imputé sur</translation>
    </message>
    <message>
        <source>Couldn’t add the transaction</source>
        <translation>Impossible d’ajouter l’opération</translation>
    </message>
    <message>
        <source>Difference after adding</source>
        <translation>Écart après l’ajout</translation>
    </message>
    <message>
        <source>From the statement line %@ couldn’t match. It’s dated on the statement and comes back ticked, so the difference reaches %@.</source>
        <translation>Issue de la ligne du relevé que %@ n’a pas pu rapprocher. Elle est datée sur le relevé et revient cochée, l’écart atteint donc %@.</translation>
    </message>
    <message>
        <source>In the statement period, %@</source>
        <translation>Dans la période du relevé, %@</translation>
    </message>
    <message>
        <source>It’s dated in the statement period and comes back ticked.</source>
        <translation>Elle est datée dans la période du relevé et revient cochée.</translation>
    </message>
    <message>
        <source>Outside the statement; it will be dated %@</source>
        <translation>Hors du relevé ; elle sera datée du %@</translation>
    </message>
    <message>
        <source>Paid to</source>
        <translation>Payé à</translation>
    </message>
    <message>
        <source>Suggested from your import rules</source>
        <translation>Suggérée par vos règles d’import</translation>
    </message>
    <message>
        <source>The account being reconciled</source>
        <translation>Le compte en cours de rapprochement</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then try again.</source>
        <translation>Aucun taux %@ pour le %@. Ajoutez-en un dans Réglages → Devises, puis réessayez.</translation>
    </message>
    <message>
        <source>What the statement says</source>
        <translation>Ce qu’indique le relevé</translation>
    </message>
    <message numerus="yes">
        <source>%ld changes by AI apps are waiting for you to look over. They’re already in your books; undo any you don’t want.</source>
        <translation>
            <numerusform>%ld modification d’apps d’IA attend que vous l’examiniez. Elle est déjà dans vos comptes ; annulez-la si vous n’en voulez pas.</numerusform>
            <numerusform>%ld modifications d’apps d’IA attendent que vous les examiniez. Elles sont déjà dans vos comptes ; annulez celles dont vous ne voulez pas.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of these records changed again since. Undoing would also remove those later changes.</source>
        <translation>%ld de ces enregistrements ont de nouveau changé depuis. Annuler supprimerait aussi ces modifications ultérieures.</translation>
    </message>
    <message>
        <source>Accounts &amp; tax</source>
        <translation>Comptes et taxes</translation>
    </message>
    <message>
        <source>Accounts used by invoices and bills</source>
        <translation>Comptes utilisés par les factures et factures fournisseurs</translation>
    </message>
    <message>
        <source>Added</source>
        <translation>Ajouté</translation>
    </message>
    <message>
        <source>Added %@</source>
        <translation>%@ ajouté</translation>
    </message>
    <message numerus="yes">
        <source>Added %ld items</source>
        <translation>
            <numerusform>%ld élément ajouté</numerusform>
            <numerusform>%ld éléments ajoutés</numerusform>
        </translation>
    </message>
    <message>
        <source>Agent settings</source>
        <translation>Réglages des agents</translation>
    </message>
    <message>
        <source>Amounts and accounts</source>
        <translation>Montants et comptes</translation>
    </message>
    <message>
        <source>App icon</source>
        <translation>Icône de l’app</translation>
    </message>
    <message>
        <source>Bank details</source>
        <translation>Coordonnées bancaires</translation>
    </message>
    <message>
        <source>Business details</source>
        <translation>Informations de l’entreprise</translation>
    </message>
    <message>
        <source>Changed %@</source>
        <translation>%@ modifié</translation>
    </message>
    <message numerus="yes">
        <source>Changed %ld items</source>
        <translation>
            <numerusform>%ld élément modifié</numerusform>
            <numerusform>%ld éléments modifiés</numerusform>
        </translation>
    </message>
    <message>
        <source>Changed: %@</source>
        <translation>Modifié : %@</translation>
    </message>
    <message>
        <source>Closed the books through %@</source>
        <translation>Comptes clôturés jusqu’au %@</translation>
    </message>
    <message>
        <source>Closing date</source>
        <translation>Date de clôture</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Credits</source>
        <translation>Avoirs</translation>
    </message>
    <message>
        <source>Edited %@</source>
        <translation>%@ modifiée</translation>
    </message>
    <message>
        <source>Every change to these books, yours and your AI apps’, is listed here for 90 days, and each can be undone.</source>
        <translation>Chaque modification de ces comptes, les vôtres et celles de vos apps d’IA, figure ici pendant 90 jours et peut être annulée.</translation>
    </message>
    <message>
        <source>Exchange rates</source>
        <translation>Taux de change</translation>
    </message>
    <message>
        <source>Footer note</source>
        <translation>Note de bas de page</translation>
    </message>
    <message>
        <source>Held at</source>
        <translation>Détenu chez</translation>
    </message>
    <message>
        <source>Hide changes</source>
        <translation>Masquer les modifications</translation>
    </message>
    <message>
        <source>Imported %@</source>
        <translation>%@ importé</translation>
    </message>
    <message>
        <source>Invoice design</source>
        <translation>Présentation des factures</translation>
    </message>
    <message>
        <source>Invoice prefix</source>
        <translation>Préfixe des factures</translation>
    </message>
    <message>
        <source>Issued bill %@</source>
        <translation>Facture fournisseur %@ enregistrée</translation>
    </message>
    <message>
        <source>Issued invoice %@</source>
        <translation>Facture %@ émise</translation>
    </message>
    <message>
        <source>It’s tied to another record in this change, like an invoice and its entry. Undo the whole change instead.</source>
        <translation>Il est lié à un autre enregistrement de cette modification, comme une facture et son écriture. Annulez plutôt toute la modification.</translation>
    </message>
    <message>
        <source>Kept 90 days</source>
        <translation>Conservé 90 jours</translation>
    </message>
    <message>
        <source>Kept for 90 days in your books file. Changes in a closed period can’t be undone: reverse them with a journal entry, or reopen the period.</source>
        <translation>Conservé 90 jours dans votre fichier de comptes. Les modifications d’une période clôturée ne peuvent pas être annulées : contrepassez-les par une écriture ou rouvrez la période.</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Mark all reviewed</source>
        <translation>Tout marquer comme examiné</translation>
    </message>
    <message>
        <source>Mark reviewed</source>
        <translation>Marquer comme examiné</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Nothing to review</source>
        <translation>Rien à examiner</translation>
    </message>
    <message>
        <source>Now posts</source>
        <translation>Passe désormais</translation>
    </message>
    <message>
        <source>Numbering</source>
        <translation>Numérotation</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Only this record goes back to how it was before the change. The rest of the change stays.</source>
        <translation>Seul cet enregistrement revient à son état d’avant la modification. Le reste de la modification demeure.</translation>
    </message>
    <message>
        <source>Open Reconciliation</source>
        <translation>Ouvrir le rapprochement</translation>
    </message>
    <message>
        <source>Open it where it lives; ‹ brings you back here</source>
        <translation>L’ouvrir là où il se trouve ; ‹ vous ramène ici</translation>
    </message>
    <message>
        <source>Opening date</source>
        <translation>Date d’ouverture</translation>
    </message>
    <message>
        <source>Recorded</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Recorded %@</source>
        <translation>%@ enregistrée</translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries</source>
        <translation>
            <numerusform>%ld écriture enregistrée</numerusform>
            <numerusform>%ld écritures enregistrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Recorded a payment on %@</source>
        <translation>Paiement enregistré sur %@</translation>
    </message>
    <message>
        <source>Removed</source>
        <translation>Supprimé</translation>
    </message>
    <message>
        <source>Removed %@</source>
        <translation>%@ supprimé</translation>
    </message>
    <message numerus="yes">
        <source>Removed %ld items</source>
        <translation>
            <numerusform>%ld élément supprimé</numerusform>
            <numerusform>%ld éléments supprimés</numerusform>
        </translation>
    </message>
    <message>
        <source>Reopened the books</source>
        <translation>Comptes rouverts</translation>
    </message>
    <message>
        <source>Restored</source>
        <translation>Rétabli</translation>
    </message>
    <message>
        <source>Restored %@</source>
        <translation>%@ rétablie</translation>
    </message>
    <message>
        <source>Search number, name or amount</source>
        <translation>Rechercher un numéro, un nom ou un montant</translation>
    </message>
    <message>
        <source>Show changes</source>
        <translation>Afficher les modifications</translation>
    </message>
    <message>
        <source>Some of these are on or before %@, when the books are closed. Reopen the period to undo them; undo the others one by one.</source>
        <translation>Certaines sont datées du %@ ou avant, date de clôture des comptes. Rouvrez la période pour les annuler ; annulez les autres une par une.</translation>
    </message>
    <message>
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>Tax ID on invoices</source>
        <translation>Numéro fiscal sur les factures</translation>
    </message>
    <message>
        <source>Tax settings</source>
        <translation>Réglages fiscaux</translation>
    </message>
    <message>
        <source>This change can’t be read any more.</source>
        <translation>Cette modification n’est plus lisible.</translation>
    </message>
    <message>
        <source>This change was already undone.</source>
        <translation>Cette modification a déjà été annulée.</translation>
    </message>
    <message>
        <source>This touches %@, and the books are closed through %@. Reopen the period to undo it.</source>
        <translation>Cela touche le %@, et les comptes sont clôturés jusqu’au %@. Rouvrez la période pour l’annuler.</translation>
    </message>
    <message>
        <source>Try another kind or person, or clear the search.</source>
        <translation>Essayez un autre type ou une autre personne, ou effacez la recherche.</translation>
    </message>
    <message>
        <source>Try another word, kind or person.</source>
        <translation>Essayez un autre mot, type ou une autre personne.</translation>
    </message>
    <message>
        <source>Undid: %@</source>
        <translation>Annulé : %@</translation>
    </message>
    <message>
        <source>Undo all %ld</source>
        <translation>Tout annuler (%ld)</translation>
    </message>
    <message>
        <source>Undo puts %@ back the way it was, as one new change you can redo.</source>
        <translation>Annuler remet %@ tel qu’il était, par une nouvelle modification que vous pouvez rétablir.</translation>
    </message>
    <message>
        <source>Undo puts every record back the way it was, as one new change you can redo.</source>
        <translation>Annuler remet chaque enregistrement tel qu’il était, par une nouvelle modification que vous pouvez rétablir.</translation>
    </message>
    <message>
        <source>Undo this change</source>
        <translation>Annuler cette modification</translation>
    </message>
    <message>
        <source>Undo this one</source>
        <translation>Annuler celui-ci</translation>
    </message>
    <message>
        <source>Undone by %@ at %@</source>
        <translation>Annulé par %@ à %@</translation>
    </message>
    <message>
        <source>Undone by you at %@</source>
        <translation>Annulé par vous à %@</translation>
    </message>
    <message>
        <source>Void reason</source>
        <translation>Motif d’annulation</translation>
    </message>
    <message>
        <source>Voided %@</source>
        <translation>%@ annulée</translation>
    </message>
    <message>
        <source>Workspace name</source>
        <translation>Nom des comptes</translation>
    </message>
    <message>
        <source>You asked</source>
        <translation>Votre demande</translation>
    </message>
    <message>
        <source>and %ld more · Show all</source>
        <translation>et %ld de plus · Tout afficher</translation>
    </message>
    <message>
        <source>in the chat</source>
        <translation>dans le chat</translation>
    </message>
    <message numerus="yes">
        <source>in the chat · %ld changes</source>
        <translation>
            <numerusform>dans le chat · %ld modification</numerusform>
            <numerusform>dans le chat · %ld modifications</numerusform>
        </translation>
    </message>
    <message>
        <source>this record</source>
        <translation>cet enregistrement</translation>
    </message>
    <message>
        <source>with its entry</source>
        <translation>avec son écriture</translation>
    </message>
    <message>
        <source>Everyone</source>
        <translation>Tout le monde</translation>
    </message>
    <message>
        <source>%@ is already used by another series. Pick another prefix so numbers never clash.</source>
        <translation>%@ est déjà utilisé par une autre série. Choisissez un autre préfixe pour que les numéros ne se croisent jamais.</translation>
    </message>
    <message numerus="yes">
        <source>%ld documents</source>
        <translation>
            <numerusform>%ld document</numerusform>
            <numerusform>%ld documents</numerusform>
        </translation>
    </message>
    <message>
        <source>A rate entered for a date replaces any rate for that currency on the same day. Removing a rate doesn’t change entries already recorded with it.</source>
        <translation>Un taux saisi pour une date remplace tout taux de cette devise le même jour. Supprimer un taux ne modifie pas les écritures déjà enregistrées avec lui.</translation>
    </message>
    <message>
        <source>Add %@ rate</source>
        <translation>Ajouter le taux du %@</translation>
    </message>
    <message>
        <source>Add a rate so amounts in %@ can be shown in %@.</source>
        <translation>Ajoutez un taux pour que les montants en %@ puissent s’afficher en %@.</translation>
    </message>
    <message>
        <source>Add rate</source>
        <translation>Ajouter le taux</translation>
    </message>
    <message>
        <source>Adds the year, e.g. INV-2027-0001, and restarts at 1 every year.</source>
        <translation>Ajoute l’année, p. ex. INV-2027-0001, et repart de 1 chaque année.</translation>
    </message>
    <message>
        <source>Closing the books</source>
        <translation>Clôture des comptes</translation>
    </message>
    <message>
        <source>Couldn’t remove the rate</source>
        <translation>Impossible de supprimer le taux</translation>
    </message>
    <message>
        <source>Couldn’t save the rate</source>
        <translation>Impossible d’enregistrer le taux</translation>
    </message>
    <message>
        <source>Currencies in use</source>
        <translation>Devises utilisées</translation>
    </message>
    <message>
        <source>Drafts have no number: an invoice or credit note gets the next number when it’s issued, so deleting a draft never leaves a gap. Quotes are numbered when they’re made, because they’re sent as drafts.</source>
        <translation>Les brouillons n’ont pas de numéro : une facture ou un avoir reçoit le numéro suivant à son émission, donc supprimer un brouillon ne laisse jamais de trou. Les devis sont numérotés à leur création, car ils sont envoyés comme brouillons.</translation>
    </message>
    <message>
        <source>Enter a rate above zero.</source>
        <translation>Saisissez un taux supérieur à zéro.</translation>
    </message>
    <message>
        <source>Enter a whole number, %ld or higher.</source>
        <translation>Saisissez un nombre entier, %ld ou plus.</translation>
    </message>
    <message>
        <source>Entries already recorded keep their own rate. Reports and revaluations on that day use the rate before it, if there is one.</source>
        <translation>Les écritures déjà enregistrées gardent leur propre taux. Les rapports et réévaluations de ce jour utilisent le taux précédent, s’il y en a un.</translation>
    </message>
    <message>
        <source>Every account, invoice and bill can use any currency below. Reports, budgets and goals are shown in your reporting currency.</source>
        <translation>Chaque compte, facture et facture fournisseur peut utiliser n’importe quelle devise ci-dessous. Les rapports, budgets et objectifs s’affichent dans votre devise de présentation.</translation>
    </message>
    <message>
        <source>Give it a prefix, like INV-.</source>
        <translation>Donnez-lui un préfixe, comme INV-.</translation>
    </message>
    <message>
        <source>How new invoices, bills and journal entries are numbered. Numbers never repeat, which tax offices in most countries require.</source>
        <translation>Comment sont numérotées les nouvelles factures, factures fournisseurs et écritures. Les numéros ne se répètent jamais, comme l’exige le fisc de la plupart des pays.</translation>
    </message>
    <message>
        <source>Last %@</source>
        <translation>Dernier %@</translation>
    </message>
    <message>
        <source>Locks a finished period so nothing on or before the date can change. Reopen it to fix something.</source>
        <translation>Verrouille une période terminée pour que rien à cette date ou avant ne puisse changer. Rouvrez-la pour corriger quelque chose.</translation>
    </message>
    <message>
        <source>Month-end revaluation and reports use the %@ rate (%@) until you add one. Rates come from you; Kelvo never fetches them.</source>
        <translation>La réévaluation de fin de mois et les rapports utilisent le taux du %@ (%@) jusqu’à ce que vous en ajoutiez un. Les taux viennent de vous ; Kelvo ne les récupère jamais.</translation>
    </message>
    <message>
        <source>No %@ rate for %@ yet</source>
        <translation>Pas encore de taux %@ pour le %@</translation>
    </message>
    <message>
        <source>No rate yet</source>
        <translation>Pas encore de taux</translation>
    </message>
    <message>
        <source>Numbers only move forward. The lowest it takes is %ld.</source>
        <translation>Les numéros ne font qu’avancer. Le plus bas possible est %ld.</translation>
    </message>
    <message>
        <source>Pick a currency other than %@.</source>
        <translation>Choisissez une devise autre que %@.</translation>
    </message>
    <message>
        <source>Rate history</source>
        <translation>Historique des taux</translation>
    </message>
    <message>
        <source>Remove the %@ rate for %@?</source>
        <translation>Supprimer le taux %@ du %@ ?</translation>
    </message>
    <message>
        <source>Remove this rate</source>
        <translation>Supprimer ce taux</translation>
    </message>
    <message>
        <source>Reopen the books to change this.</source>
        <translation>Rouvrez les comptes pour modifier ceci.</translation>
    </message>
    <message>
        <source>Reporting currency · %@</source>
        <translation>Devise de présentation · %@</translation>
    </message>
    <message>
        <source>Set the day your opening balances are dated. Reports show “—” for anything earlier.</source>
        <translation>Fixez le jour de vos soldes d’ouverture. Les rapports affichent « — » pour tout ce qui précède.</translation>
    </message>
    <message>
        <source>Set when the books were created. Rates read as the weaker currency per 1 of the stronger.</source>
        <translation>Fixée à la création des comptes. Les taux se lisent en devise la plus faible pour 1 de la plus forte.</translation>
    </message>
    <message>
        <source>Start again each year</source>
        <translation>Recommencer chaque année</translation>
    </message>
    <message>
        <source>Starts on %@. Until then numbers continue as they are.</source>
        <translation>Commence le %@. D’ici là, les numéros continuent comme avant.</translation>
    </message>
    <message>
        <source>Stored on this computer only</source>
        <translation>Stocké sur cet ordinateur uniquement</translation>
    </message>
    <message>
        <source>The next number can only move forward. AI apps use the same series, so an invoice drafted by an agent gets the next number like any other.</source>
        <translation>Le numéro suivant ne peut qu’avancer. Les apps d’IA utilisent les mêmes séries : une facture rédigée par un agent reçoit le numéro suivant comme toute autre.</translation>
    </message>
    <message>
        <source>Type it the other way round</source>
        <translation>Saisir dans l’autre sens</translation>
    </message>
    <message>
        <source>When your year starts, and how far the books are locked.</source>
        <translation>Quand commence votre exercice, et jusqu’où les comptes sont verrouillés.</translation>
    </message>
    <message>
        <source>Your books start the next day, %@. Reports show “—” for anything earlier.</source>
        <translation>Votre comptabilité commence le lendemain, le %@. Les rapports affichent « — » pour tout ce qui précède.</translation>
    </message>
    <message>
        <source>About Kelvo</source>
        <translation>À propos de Kelvo</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Backup &amp; sharing</source>
        <translation>Sauvegarde et partage</translation>
    </message>
    <message>
        <source>Business</source>
        <translation>Entreprise</translation>
    </message>
    <message>
        <source>Data &amp; AI</source>
        <translation>Données et IA</translation>
    </message>
    <message>
        <source>Language &amp; region</source>
        <translation>Langue et région</translation>
    </message>
    <message>
        <source>Privacy &amp; security</source>
        <translation>Confidentialité et sécurité</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Next number</source>
        <translation>Numéro suivant</translation>
    </message>
    <message>
        <source>Prefix</source>
        <translation>Préfixe</translation>
    </message>
    <message numerus="yes">
        <source>%ld minutes</source>
        <translation>
            <numerusform>%ld minute</numerusform>
            <numerusform>%ld minutes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message>
        <source>AI apps</source>
        <translation>Apps d’IA</translation>
    </message>
    <message>
        <source>Allowed</source>
        <translation>Autorisé</translation>
    </message>
    <message>
        <source>Anyone with this computer could read your books from its disk. Keep your home folder on an encrypted disk.</source>
        <translation>Toute personne ayant cet ordinateur pourrait lire vos comptes depuis son disque. Placez votre dossier personnel sur un disque chiffré.</translation>
    </message>
    <message>
        <source>Asks for your login password when Kelvo opens. Nothing new to remember and nothing to lose.</source>
        <translation>Demande votre mot de passe de session à l’ouverture de Kelvo. Rien de nouveau à retenir ni à perdre.</translation>
    </message>
    <message>
        <source>Block</source>
        <translation>Bloquer</translation>
    </message>
    <message>
        <source>Coming back always asks first.</source>
        <translation>Au retour, la question est toujours posée d’abord.</translation>
    </message>
    <message>
        <source>Disk encryption</source>
        <translation>Chiffrement du disque</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Forget: it asks again next time</source>
        <translation>Oublier : il redemandera la prochaine fois</translation>
    </message>
    <message>
        <source>Kelvo can’t check passwords on this computer, so it can’t be locked.</source>
        <translation>Kelvo ne peut pas vérifier les mots de passe sur cet ordinateur ; il ne peut donc pas être verrouillé.</translation>
    </message>
    <message>
        <source>Lock</source>
        <translation>Verrouillage</translation>
    </message>
    <message>
        <source>Lock Kelvo with your login password</source>
        <translation>Verrouiller Kelvo avec votre mot de passe de session</translation>
    </message>
    <message>
        <source>Lock after</source>
        <translation>Verrouiller après</translation>
    </message>
    <message>
        <source>Lock when the computer sleeps or the screen locks</source>
        <translation>Verrouiller quand l’ordinateur se met en veille ou que l’écran se verrouille</translation>
    </message>
    <message>
        <source>Never while open</source>
        <translation>Jamais tant qu’il est ouvert</translation>
    </message>
    <message>
        <source>New AI apps ask before they connect</source>
        <translation>Les nouvelles apps d’IA demandent avant de se connecter</translation>
    </message>
    <message>
        <source>Not allowed</source>
        <translation>Non autorisé</translation>
    </message>
    <message>
        <source>PDFs can be locked with a password from the Export sheet, or by your agent. Send the password separately.</source>
        <translation>Les PDF peuvent être verrouillés par mot de passe depuis la fenêtre Exporter, ou par votre agent. Envoyez le mot de passe séparément.</translation>
    </message>
    <message>
        <source>Sending</source>
        <translation>Envoi</translation>
    </message>
    <message>
        <source>The first time an app connects, Kelvo asks you to allow it, and remembers which program it was. Another program using the same name asks again.</source>
        <translation>La première fois qu’une app se connecte, Kelvo vous demande de l’autoriser et retient de quel programme il s’agit. Un autre programme portant le même nom redemande.</translation>
    </message>
    <message>
        <source>This computer</source>
        <translation>Cet ordinateur</translation>
    </message>
    <message>
        <source>When Kelvo hasn’t been used for this long</source>
        <translation>Quand Kelvo n’a pas été utilisé depuis ce temps</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. These keep them private when someone else is at your desk, when your computer is lost, and when an AI app asks to connect.</source>
        <translation>Vos comptes sont un fichier sur cet ordinateur. Ces réglages les protègent quand quelqu’un d’autre est à votre bureau, quand votre ordinateur est perdu et quand une app d’IA demande à se connecter.</translation>
    </message>
    <message>
        <source>Your books, backups and exports are encrypted on disk whenever this computer is off or locked.</source>
        <translation>Vos comptes, sauvegardes et exports sont chiffrés sur le disque quand cet ordinateur est éteint ou verrouillé.</translation>
    </message>
    <message>
        <source>A setup to review or changes to approve, when Kelvo isn’t in front</source>
        <translation>Une configuration à examiner ou des modifications à approuver, quand Kelvo n’est pas au premier plan</translation>
    </message>
    <message>
        <source>Agent changes to review</source>
        <translation>Modifications de l’agent à examiner</translation>
    </message>
    <message>
        <source>Agent waiting for you</source>
        <translation>Un agent vous attend</translation>
    </message>
    <message>
        <source>Bills to pay</source>
        <translation>Factures fournisseurs à payer</translation>
    </message>
    <message>
        <source>Changes an agent made while Kelvo isn’t in front</source>
        <translation>Modifications faites par un agent quand Kelvo n’est pas au premier plan</translation>
    </message>
    <message>
        <source>Close last month</source>
        <translation>Clôturer le mois dernier</translation>
    </message>
    <message>
        <source>Day after · overdue</source>
        <translation>Lendemain · en retard</translation>
    </message>
    <message>
        <source>Days before a bill’s due date, so it’s paid on time</source>
        <translation>Jours avant l’échéance d’une facture fournisseur, pour la payer à temps</translation>
    </message>
    <message>
        <source>Days before a bond or deposit matures or a coupon is paid, and when a price is a month old</source>
        <translation>Jours avant l’échéance d’une obligation ou d’un dépôt ou le paiement d’un coupon, et quand un cours date d’un mois</translation>
    </message>
    <message>
        <source>Days before a quote’s valid-until date, while the customer can still say yes</source>
        <translation>Jours avant la fin de validité d’un devis, tant que le client peut encore accepter</translation>
    </message>
    <message>
        <source>Days before filing and paying dates from your tax codes, with what’s owed so far</source>
        <translation>Jours avant les dates de déclaration et de paiement de vos codes de taxe, avec ce qui est dû à ce jour</translation>
    </message>
    <message>
        <source>Days before the due date, to send the customer a reminder, and the day after if it’s still unpaid</source>
        <translation>Jours avant l’échéance, pour relancer le client, et le lendemain si elle reste impayée</translation>
    </message>
    <message>
        <source>Every reminder arrives at this time on its day</source>
        <translation>Chaque rappel arrive à cette heure le jour venu</translation>
    </message>
    <message>
        <source>If last month isn’t closed yet: reconcile the banks and lock it</source>
        <translation>Si le mois dernier n’est pas encore clôturé : rapprochez les banques et verrouillez-le</translation>
    </message>
    <message>
        <source>Invoices customers owe</source>
        <translation>Factures dues par les clients</translation>
    </message>
    <message>
        <source>Kelvo reminds you before money is due and when an agent is waiting, even when it isn’t in front. One place for every reminder; notifications stay on this computer.</source>
        <translation>Kelvo vous prévient avant qu’un paiement soit dû et quand un agent attend, même s’il n’est pas au premier plan. Un seul endroit pour chaque rappel ; les notifications restent sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Money due</source>
        <translation>Sommes dues</translation>
    </message>
    <message>
        <source>On the %@</source>
        <translation>Le %@</translation>
    </message>
    <message>
        <source>On the day</source>
        <translation>Le jour même</translation>
    </message>
    <message>
        <source>Quotes about to expire</source>
        <translation>Devis sur le point d’expirer</translation>
    </message>
    <message>
        <source>Ready to make or confirm</source>
        <translation>Prêt à créer ou à confirmer</translation>
    </message>
    <message>
        <source>Remind me at</source>
        <translation>Me rappeler à</translation>
    </message>
    <message>
        <source>Repeating invoices and bills to make, entries waiting as drafts, and items set to remind you: the day before or on the day</source>
        <translation>Factures et factures fournisseurs récurrentes à créer, écritures en brouillon et éléments avec rappel : la veille ou le jour même</translation>
    </message>
    <message>
        <source>Tax deadlines</source>
        <translation>Échéances fiscales</translation>
    </message>
    <message>
        <source>When</source>
        <translation>Quand</translation>
    </message>
    <message>
        <source>Your desktop decides whether Kelvo may show notifications. Change that any time in its notification settings.</source>
        <translation>Votre bureau décide si Kelvo peut afficher des notifications. Modifiez-le à tout moment dans ses réglages de notifications.</translation>
    </message>
    <message>
        <source>AI replies</source>
        <translation>Réponses de l’IA</translation>
    </message>
    <message>
        <source>App language</source>
        <translation>Langue de l’app</translation>
    </message>
    <message>
        <source>App language · %@</source>
        <translation>Langue de l’app · %@</translation>
    </message>
    <message>
        <source>Calendar and weekly totals</source>
        <translation>Calendrier et totaux hebdomadaires</translation>
    </message>
    <message>
        <source>Chat, report analysis and agent notes are written in</source>
        <translation>Langue du chat, de l’analyse des rapports et des notes de l’agent</translation>
    </message>
    <message>
        <source>Currently %@</source>
        <translation>Actuellement %@</translation>
    </message>
    <message>
        <source>Formats &amp; documents</source>
        <translation>Formats et documents</translation>
    </message>
    <message>
        <source>How amounts are written</source>
        <translation>Comment les montants sont écrits</translation>
    </message>
    <message>
        <source>Invoice &amp; document language</source>
        <translation>Langue des factures et documents</translation>
    </message>
    <message>
        <source>Language only changes the app for you. Your books, amounts and reports stay the same.</source>
        <translation>La langue ne change l’app que pour vous. Vos comptes, montants et rapports restent les mêmes.</translation>
    </message>
    <message>
        <source>New invoices use the contact’s language, else this</source>
        <translation>Les nouvelles factures utilisent la langue du contact, sinon celle-ci</translation>
    </message>
    <message>
        <source>Numbers</source>
        <translation>Nombres</translation>
    </message>
    <message>
        <source>Same as app</source>
        <translation>Comme l’app</translation>
    </message>
    <message>
        <source>Week starts on</source>
        <translation>La semaine commence le</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Couleur d’accent</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Brown</source>
        <translation>Marron</translation>
    </message>
    <message>
        <source>Cyan</source>
        <translation>Cyan</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message>
        <source>Graphite</source>
        <translation>Graphite</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>How Kelvo looks on this computer. Your books and exports aren’t affected.</source>
        <translation>L’apparence de Kelvo sur cet ordinateur. Vos comptes et exports ne sont pas concernés.</translation>
    </message>
    <message>
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message>
        <source>Lime</source>
        <translation>Citron vert</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Pink</source>
        <translation>Rose</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>The main button, what’s selected, switches and focus.</source>
        <translation>Le bouton principal, la sélection, les interrupteurs et le focus.</translation>
    </message>
    <message>
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>AI agents run on your computer and see your books only through the access you allow in Settings → AI agents.</source>
        <translation>Les agents d’IA tournent sur votre ordinateur et ne voient vos comptes qu’avec l’accès que vous autorisez dans Réglages → Agents d’IA.</translation>
    </message>
    <message>
        <source>Check for updates</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>Check for updates automatically</source>
        <translation>Rechercher les mises à jour automatiquement</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contacter l’assistance</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Download it from the page that opens and install it as you installed Kelvo. Your books aren’t touched.</source>
        <translation>Téléchargez-la depuis la page qui s’ouvre et installez-la comme vous avez installé Kelvo. Vos comptes ne sont pas touchés.</translation>
    </message>
    <message>
        <source>Once a day. Kelvo only reads the version number; nothing about your books is sent.</source>
        <translation>Une fois par jour. Kelvo ne lit que le numéro de version ; rien de vos comptes n’est envoyé.</translation>
    </message>
    <message>
        <source>Privacy</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>Released %@</source>
        <translation>Publiée le %@</translation>
    </message>
    <message>
        <source>Settings gather the business, currencies, fiscal year, numbering, language, privacy, notifications and appearance in one place</source>
        <translation>Les réglages réunissent l’entreprise, les devises, l’exercice, la numérotation, la langue, la confidentialité, les notifications et l’apparence au même endroit</translation>
    </message>
    <message>
        <source>Tax figures are worked out from what you record. They aren’t tax advice.</source>
        <translation>Les montants fiscaux sont calculés d’après ce que vous enregistrez. Ce ne sont pas des conseils fiscaux.</translation>
    </message>
    <message>
        <source>The app lock and its idle time are set under Privacy &amp; security</source>
        <translation>Le verrouillage de l’app et son délai se règlent dans Confidentialité et sécurité</translation>
    </message>
    <message>
        <source>This build doesn’t check for updates</source>
        <translation>Cette version ne recherche pas de mises à jour</translation>
    </message>
    <message>
        <source>Version %@ (%@)</source>
        <translation>Version %@ (%@)</translation>
    </message>
    <message>
        <source>Version, updates and what’s new.</source>
        <translation>Version, mises à jour et nouveautés.</translation>
    </message>
    <message>
        <source>What’s new in %@</source>
        <translation>Nouveautés de %@</translation>
    </message>
    <message>
        <source>You have %@</source>
        <translation>Vous avez la %@</translation>
    </message>
    <message>
        <source>Your books are a file on this computer. Kelvo has no account and no server, and sends nothing about them anywhere.</source>
        <translation>Vos comptes sont un fichier sur cet ordinateur. Kelvo n’a ni compte ni serveur et n’envoie rien à leur sujet nulle part.</translation>
    </message>
    <message>
        <source>You’re up to date</source>
        <translation>Vous êtes à jour</translation>
    </message>
    <message>
        <source>Agent replies are written in</source>
        <translation>Les réponses de l’agent sont en</translation>
    </message>
    <message>
        <source>Always, whatever you choose: agents can’t change closed periods, they void or reverse posted entries instead of deleting them, and they never move money. Kelvo isn’t connected to any bank.</source>
        <translation>Toujours, quel que soit votre choix : les agents ne peuvent pas modifier les périodes clôturées, ils annulent ou contrepassent les écritures comptabilisées au lieu de les supprimer, et ne déplacent jamais d’argent. Kelvo n’est connecté à aucune banque.</translation>
    </message>
    <message>
        <source>Applies to every app with full access, and to the chat in Kelvo whichever model runs it. Read-only apps can look but not change anything.</source>
        <translation>S’applique à toute app avec accès complet et au chat de Kelvo, quel que soit le modèle. Les apps en lecture seule peuvent regarder mais rien modifier.</translation>
    </message>
    <message>
        <source>Apps &amp; permissions</source>
        <translation>Apps et autorisations</translation>
    </message>
    <message>
        <source>Ask first</source>
        <translation>Demander d’abord</translation>
    </message>
    <message>
        <source>Chat with your books inside Kelvo, or connect your own AI app. Every change an AI makes is marked with an AI badge and can be undone in Activity.</source>
        <translation>Discutez avec vos comptes dans Kelvo ou connectez votre propre app d’IA. Chaque modification faite par une IA porte un badge IA et peut être annulée dans Activité.</translation>
    </message>
    <message>
        <source>Connected apps</source>
        <translation>Apps connectées</translation>
    </message>
    <message>
        <source>Connected · last used %@</source>
        <translation>Connectée · dernière utilisation %@</translation>
    </message>
    <message>
        <source>Full access</source>
        <translation>Accès complet</translation>
    </message>
    <message>
        <source>No app has connected yet. Connect one with the set-up of its MCP servers, then ask it something about your books.</source>
        <translation>Aucune app ne s’est encore connectée. Connectez-en une via la configuration de ses serveurs MCP, puis posez-lui une question sur vos comptes.</translation>
    </message>
    <message>
        <source>Read only</source>
        <translation>Lecture seule</translation>
    </message>
    <message>
        <source>Set in Language &amp; region</source>
        <translation>Réglé dans Langue et région</translation>
    </message>
    <message>
        <source>What agents see, and how they answer.</source>
        <translation>Ce que voient les agents et comment ils répondent.</translation>
    </message>
    <message>
        <source>What full access allows</source>
        <translation>Ce que permet l’accès complet</translation>
    </message>
    <message>
        <source>Automatic backups</source>
        <translation>Sauvegardes automatiques</translation>
    </message>
    <message>
        <source>Backed up just now</source>
        <translation>Sauvegardé à l’instant</translation>
    </message>
    <message>
        <source>Branded PDF: cover, commentary and the main reports</source>
        <translation>PDF à votre marque : couverture, commentaire et principaux rapports</translation>
    </message>
    <message>
        <source>CSV of every line, for spreadsheets or another accounting app</source>
        <translation>CSV de chaque ligne, pour un tableur ou une autre app comptable</translation>
    </message>
    <message>
        <source>Couldn’t restore</source>
        <translation>Restauration impossible</translation>
    </message>
    <message>
        <source>Everything: accounts, entries, settings and history. Importing merges by ID, so nothing is duplicated.</source>
        <translation>Tout : comptes, écritures, réglages et historique. L’import fusionne par ID, rien n’est dupliqué.</translation>
    </message>
    <message>
        <source>Export data</source>
        <translation>Exporter les données</translation>
    </message>
    <message>
        <source>Import &amp; merge…</source>
        <translation>Importer et fusionner…</translation>
    </message>
    <message>
        <source>Month-end pack</source>
        <translation>Dossier de fin de mois</translation>
    </message>
    <message>
        <source>One a day, in “%@”. The newest 30 are kept.</source>
        <translation>Une par jour, dans « %@ ». Les 30 plus récentes sont gardées.</translation>
    </message>
    <message>
        <source>Restore from a backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Restore this backup?</source>
        <translation>Restaurer cette sauvegarde ?</translation>
    </message>
    <message>
        <source>Restore…</source>
        <translation>Restaurer…</translation>
    </message>
    <message>
        <source>Restoring replaces your books with the backup, as one change you can undo in Activity. Today’s books are backed up first.</source>
        <translation>La restauration remplace vos comptes par la sauvegarde, en une seule modification annulable dans Activité. Les comptes du jour sont d’abord sauvegardés.</translation>
    </message>
    <message>
        <source>These books aren’t saved to disk.</source>
        <translation>Ces comptes ne sont pas enregistrés sur le disque.</translation>
    </message>
    <message>
        <source>Workspace file · .%@</source>
        <translation>Fichier d’espace de travail · .%@</translation>
    </message>
    <message>
        <source>Your books live only on this computer. To share with your accountant or a partner, export a file. They import it into their own copy of the app.</source>
        <translation>Vos comptes ne sont que sur cet ordinateur. Pour les partager avec votre comptable ou un associé, exportez un fichier. Il l’importe dans sa propre copie de l’app.</translation>
    </message>
    <message>
        <source>Your books will be replaced with this backup. You can undo it in Activity.</source>
        <translation>Vos comptes seront remplacés par cette sauvegarde. Vous pouvez annuler dans Activité.</translation>
    </message>
    <message>
        <source>%@ Setup files</source>
        <translation>Fichiers de configuration %@</translation>
    </message>
    <message>
        <source>%@ asked you something</source>
        <translation>%@ vous a posé une question</translation>
    </message>
    <message>
        <source>%@ connected · setup changes wait for your approval</source>
        <translation>%@ connecté · les changements de configuration attendent votre accord</translation>
    </message>
    <message>
        <source>%@ is set up. %@ did most of it; you approved it.</source>
        <translation>%@ est configuré. %@ a fait l’essentiel ; vous l’avez approuvé.</translation>
    </message>
    <message>
        <source>%@ is set up. Everything from here is ordinary bookkeeping.</source>
        <translation>%@ est configuré. Désormais, tout n’est que de la comptabilité courante.</translation>
    </message>
    <message>
        <source>%@ is working on your books</source>
        <translation>%@ travaille sur vos comptes</translation>
    </message>
    <message>
        <source>%@ may be waiting for your answer</source>
        <translation>%@ attend peut-être votre réponse</translation>
    </message>
    <message>
        <source>%@, books start %@</source>
        <translation>%@, début de la comptabilité le %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld accounts · optional review: rename, add or archive any to match your business.</source>
        <translation>
            <numerusform>%ld compte · vérification facultative : renommez, ajoutez ou archivez-en selon votre activité.</numerusform>
            <numerusform>%ld comptes · vérification facultative : renommez, ajoutez ou archivez-en selon votre activité.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 · It reads</source>
        <translation>1 · Il lit</translation>
    </message>
    <message>
        <source>2 · It asks</source>
        <translation>2 · Il demande</translation>
    </message>
    <message>
        <source>3 · You approve</source>
        <translation>3 · Vous approuvez</translation>
    </message>
    <message>
        <source>A new business: nothing to bring over. The first entry is the first day.</source>
        <translation>Une nouvelle activité : rien à reprendre. La première écriture marque le premier jour.</translation>
    </message>
    <message>
        <source>Add business details</source>
        <translation>Ajouter les informations de l’entreprise</translation>
    </message>
    <message>
        <source>Add my recurring items: rent, payroll, subscriptions and retainers. Ask me what repeats and how often.</source>
        <translation>Ajoute mes éléments récurrents : loyer, salaires, abonnements et forfaits. Demande-moi ce qui se répète et à quelle fréquence.</translation>
    </message>
    <message>
        <source>Add recurring item</source>
        <translation>Ajouter un élément récurrent</translation>
    </message>
    <message>
        <source>Almost there</source>
        <translation>Presque terminé</translation>
    </message>
    <message>
        <source>Answer in the chat and it carries on.</source>
        <translation>Répondez dans le chat et il continue.</translation>
    </message>
    <message>
        <source>Ask %@</source>
        <translation>Demander à %@</translation>
    </message>
    <message>
        <source>Ask %@ to finish it</source>
        <translation>Demander à %@ de le terminer</translation>
    </message>
    <message>
        <source>Ask me about anything you can’t tell from them, then send everything in one propose_setup: accounts, opening balances, contacts, tax codes and business details.</source>
        <translation>Demande-moi tout ce qui n’en ressort pas, puis envoie tout dans un seul propose_setup : comptes, soldes d’ouverture, contacts, codes de taxe et informations de l’entreprise.</translation>
    </message>
    <message>
        <source>Ask me for my last balance sheet, bank statements or old chart of accounts.</source>
        <translation>Demande-moi mon dernier bilan, mes relevés bancaires ou mon ancien plan comptable.</translation>
    </message>
    <message>
        <source>Balances, accounts, contacts and tax from your files.</source>
        <translation>Soldes, comptes, contacts et taxes tirés de vos fichiers.</translation>
    </message>
    <message>
        <source>Bank and card accounts</source>
        <translation>Comptes bancaires et cartes</translation>
    </message>
    <message>
        <source>By %@ [month]</source>
        <translation>D’ici %@</translation>
    </message>
    <message>
        <source>By %@</source>
        <translation>Par %@</translation>
    </message>
    <message>
        <source>CSV, Excel or PDF from your bank</source>
        <translation>CSV, Excel ou PDF de votre banque</translation>
    </message>
    <message>
        <source>Call get_setup first.</source>
        <translation>Appelle d’abord get_setup.</translation>
    </message>
    <message>
        <source>Cash, revenue or runway</source>
        <translation>Trésorerie, chiffre d’affaires ou autonomie</translation>
    </message>
    <message>
        <source>Check what’s left</source>
        <translation>Vérifiez ce qui reste</translation>
    </message>
    <message>
        <source>Checked against the books before it reached you</source>
        <translation>Vérifié par rapport aux comptes avant de vous parvenir</translation>
    </message>
    <message>
        <source>Choose files…</source>
        <translation>Choisir des fichiers…</translation>
    </message>
    <message>
        <source>Choose the files your agent should read: balance sheet, statements, chart of accounts</source>
        <translation>Choisissez les fichiers que votre agent doit lire : bilan, relevés, plan comptable</translation>
    </message>
    <message>
        <source>Command and arguments (stdio):</source>
        <translation>Commande et arguments (stdio) :</translation>
    </message>
    <message>
        <source>Connect your agent</source>
        <translation>Connectez votre agent</translation>
    </message>
    <message>
        <source>Connect your agent once, hand it your old balance sheet, bank statements or chart of accounts, and it does the rest. It asks you when something needs your say, and you approve what it changes.</source>
        <translation>Connectez votre agent une fois, donnez-lui votre ancien bilan, vos relevés bancaires ou votre plan comptable, et il fait le reste. Il vous demande quand votre avis compte, et vous approuvez ce qu’il change.</translation>
    </message>
    <message>
        <source>Copied: paste it in %@</source>
        <translation>Copié : collez-le dans %@</translation>
    </message>
    <message>
        <source>Copy for %@</source>
        <translation>Copier pour %@</translation>
    </message>
    <message>
        <source>Couldn’t add the files</source>
        <translation>Impossible d’ajouter les fichiers</translation>
    </message>
    <message>
        <source>Drop files here, or choose them</source>
        <translation>Déposez des fichiers ici, ou choisissez-les</translation>
    </message>
    <message>
        <source>Drop last year’s balance sheet, bank statements, an old chart of accounts or a client list. Your agent reads them, asks you about anything it can’t tell, and sends the whole setup for you to approve.</source>
        <translation>Déposez le bilan de l’an dernier, des relevés bancaires, un ancien plan comptable ou une liste de clients. Votre agent les lit, vous interroge sur ce qu’il ne peut pas deviner et envoie toute la configuration pour votre accord.</translation>
    </message>
    <message>
        <source>Enter opening balances</source>
        <translation>Saisir les soldes d’ouverture</translation>
    </message>
    <message>
        <source>Every transaction since the business began is in the books.</source>
        <translation>Chaque opération depuis le début de l’activité figure dans les comptes.</translation>
    </message>
    <message numerus="yes">
        <source>Every transaction since the business began is in the books: %ld entries from %@.</source>
        <translation>
            <numerusform>Chaque opération depuis le début de l’activité figure dans les comptes : %ld écriture depuis le %@.</numerusform>
            <numerusform>Chaque opération depuis le début de l’activité figure dans les comptes : %ld écritures depuis le %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Excel, PDF, CSV or images · copied to “%@” next to your books</source>
        <translation>Excel, PDF, CSV ou images · copiés dans « %@ » à côté de vos comptes</translation>
    </message>
    <message>
        <source>Fill in my business details: legal name, address and tax ID. Ask me for anything you don’t know.</source>
        <translation>Remplis les informations de mon entreprise : raison sociale, adresse et numéro fiscal. Demande-moi ce qui manque.</translation>
    </message>
    <message>
        <source>Full history brought in</source>
        <translation>Historique complet repris</translation>
    </message>
    <message>
        <source>Go straight to the checklist</source>
        <translation>Aller directement à la liste</translation>
    </message>
    <message>
        <source>Go to Overview</source>
        <translation>Aller à la vue d’ensemble</translation>
    </message>
    <message>
        <source>Hand it your files</source>
        <translation>Confiez-lui vos fichiers</translation>
    </message>
    <message>
        <source>Hand your agent what you have</source>
        <translation>Confiez à votre agent ce que vous avez</translation>
    </message>
    <message>
        <source>Help me enter opening balances as of %@. Ask me for each bank, card and loan balance, or read my last balance sheet, then send them in propose_setup.</source>
        <translation>Aide-moi à saisir les soldes d’ouverture au %@. Demande-moi le solde de chaque banque, carte et emprunt, ou lis mon dernier bilan, puis envoie-les dans propose_setup.</translation>
    </message>
    <message>
        <source>How your books begin: pick the one that’s true for you.</source>
        <translation>Comment vos comptes commencent : choisissez ce qui vous correspond.</translation>
    </message>
    <message>
        <source>It works in the chat on the right. Answer its questions there; this page shows what’s done. Nothing changes until you approve.</source>
        <translation>Il travaille dans le chat à droite. Répondez-y à ses questions ; cette page montre ce qui est fait. Rien ne change avant votre accord.</translation>
    </message>
    <message>
        <source>Items: %ld</source>
        <translation>Éléments : %ld</translation>
    </message>
    <message>
        <source>Its progress shows here as it works.</source>
        <translation>Sa progression s’affiche ici pendant qu’il travaille.</translation>
    </message>
    <message>
        <source>Last heard from %@ %@</source>
        <translation>Dernières nouvelles de %@ : %@</translation>
    </message>
    <message>
        <source>Left out: %@ (moved or deleted).</source>
        <translation>Laissés de côté : %@ (déplacés ou supprimés).</translation>
    </message>
    <message>
        <source>Let your AI agent set up your books</source>
        <translation>Laissez votre agent IA configurer vos comptes</translation>
    </message>
    <message>
        <source>Locate…</source>
        <translation>Localiser…</translation>
    </message>
    <message>
        <source>Logo, legal name, address and tax ID. Shown on every invoice and report.</source>
        <translation>Logo, raison sociale, adresse et numéro fiscal. Affichés sur chaque facture et rapport.</translation>
    </message>
    <message>
        <source>Look it over, then apply it, or discard it and ask for another.</source>
        <translation>Examinez-la puis appliquez-la, ou rejetez-la et demandez-en une autre.</translation>
    </message>
    <message>
        <source>Look it over, then apply it. If it isn’t right, discard it and ask your agent for another.</source>
        <translation>Examinez-la puis appliquez-la. Si elle ne convient pas, rejetez-la et demandez-en une autre à votre agent.</translation>
    </message>
    <message>
        <source>Mark as reviewed</source>
        <translation>Marquer comme vérifié</translation>
    </message>
    <message>
        <source>Moved or deleted</source>
        <translation>Déplacé ou supprimé</translation>
    </message>
    <message>
        <source>No agent installed, or rather do it yourself?</source>
        <translation>Pas d’agent installé, ou vous préférez le faire vous-même ?</translation>
    </message>
    <message>
        <source>No tax to collect</source>
        <translation>Aucune taxe à collecter</translation>
    </message>
    <message>
        <source>Not heard from yet</source>
        <translation>Pas encore de nouvelles</translation>
    </message>
    <message>
        <source>Not needed</source>
        <translation>Pas nécessaire</translation>
    </message>
    <message>
        <source>Not needed · %@</source>
        <translation>Pas nécessaire · %@</translation>
    </message>
    <message>
        <source>Not ready yet?</source>
        <translation>Pas encore prêt ?</translation>
    </message>
    <message>
        <source>Nothing new for a minute. Check its window; it may have asked you something.</source>
        <translation>Rien de nouveau depuis une minute. Regardez sa fenêtre ; il vous a peut-être posé une question.</translation>
    </message>
    <message>
        <source>One setup to review before anything changes.</source>
        <translation>Une configuration à vérifier avant tout changement.</translation>
    </message>
    <message>
        <source>Only what it can’t tell, in its own chat.</source>
        <translation>Seulement ce qu’il ne peut pas deviner, dans son propre chat.</translation>
    </message>
    <message>
        <source>Open chart of accounts</source>
        <translation>Ouvrir le plan comptable</translation>
    </message>
    <message>
        <source>Open it and say hi. When it connects, Kelvo asks you to allow it, and this step ticks itself.</source>
        <translation>Ouvrez-le et dites bonjour. Quand il se connecte, Kelvo vous demande de l’autoriser, et cette étape se coche toute seule.</translation>
    </message>
    <message>
        <source>Opening balances on %@</source>
        <translation>Soldes d’ouverture au %@</translation>
    </message>
    <message>
        <source>Opening balances on a date</source>
        <translation>Soldes d’ouverture à une date</translation>
    </message>
    <message>
        <source>Or ask your agent to</source>
        <translation>Ou demandez à votre agent</translation>
    </message>
    <message>
        <source>Paste this in a terminal once:</source>
        <translation>Collez ceci une fois dans un terminal :</translation>
    </message>
    <message>
        <source>Post short progress lines and mark steps that don’t apply with update_setup.</source>
        <translation>Publie de courtes lignes d’avancement et marque les étapes qui ne s’appliquent pas avec update_setup.</translation>
    </message>
    <message>
        <source>Put back on the list</source>
        <translation>Remettre dans la liste</translation>
    </message>
    <message>
        <source>Read %@ in %@.</source>
        <translation>Lis %@ dans %@.</translation>
    </message>
    <message numerus="yes">
        <source>Read the %ld files in %@: %@.</source>
        <translation>
            <numerusform>Lis le fichier de %2$@ : %3$@.</numerusform>
            <numerusform>Lis les %ld fichiers de %@ : %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Recurring items</source>
        <translation>Éléments récurrents</translation>
    </message>
    <message>
        <source>Remove from the list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Rent, payroll, subscriptions and retainers. They fill your calendar and forecast, and become drafts when due.</source>
        <translation>Loyer, salaires, abonnements et forfaits. Ils remplissent votre calendrier et vos prévisions, et deviennent des brouillons à échéance.</translation>
    </message>
    <message>
        <source>Reply →</source>
        <translation>Répondre →</translation>
    </message>
    <message>
        <source>Review and apply…</source>
        <translation>Vérifier et appliquer…</translation>
    </message>
    <message>
        <source>Sales tax, VAT or withholding rates you use. Your agent can suggest them for your country.</source>
        <translation>Taux de taxe sur les ventes, de TVA ou de retenue que vous utilisez. Votre agent peut les proposer pour votre pays.</translation>
    </message>
    <message>
        <source>Send in the built-in chat</source>
        <translation>Envoyer dans le chat intégré</translation>
    </message>
    <message>
        <source>Send your first invoice</source>
        <translation>Envoyez votre première facture</translation>
    </message>
    <message>
        <source>Set up by hand</source>
        <translation>Configurer à la main</translation>
    </message>
    <message>
        <source>Set up my Kelvo books “%@” (%@).</source>
        <translation>Configure mes comptes Kelvo « %@ » (%@).</translation>
    </message>
    <message>
        <source>Set your first goal</source>
        <translation>Fixez votre premier objectif</translation>
    </message>
    <message>
        <source>Settings → Developer → Edit Config, add this to “mcpServers”, then restart Claude:</source>
        <translation>Réglages → Développeur → Modifier la configuration, ajoutez ceci à « mcpServers », puis redémarrez Claude :</translation>
    </message>
    <message>
        <source>Skip for now · this stays on Overview until it’s done</source>
        <translation>Passer pour l’instant · reste dans la vue d’ensemble jusqu’à la fin</translation>
    </message>
    <message>
        <source>Start in the chat</source>
        <translation>Commencer dans le chat</translation>
    </message>
    <message>
        <source>Start over</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Start over?</source>
        <translation>Recommencer ?</translation>
    </message>
    <message>
        <source>Starting from zero</source>
        <translation>Partir de zéro</translation>
    </message>
    <message>
        <source>Starting point</source>
        <translation>Point de départ</translation>
    </message>
    <message>
        <source>Stuck on one?</source>
        <translation>Bloqué sur l’une d’elles ?</translation>
    </message>
    <message>
        <source>Suggest the sales tax, VAT and withholding codes a business like mine needs. Ask me which country I’m in first, then list each code with its rate for me to confirm.</source>
        <translation>Propose les codes de taxe sur les ventes, de TVA et de retenue dont une entreprise comme la mienne a besoin. Demande-moi d’abord dans quel pays je suis, puis liste chaque code avec son taux pour que je le confirme.</translation>
    </message>
    <message>
        <source>Suggested</source>
        <translation>Suggéré</translation>
    </message>
    <message>
        <source>The built-in chat is ready · setup changes wait for your approval</source>
        <translation>Le chat intégré est prêt · les changements de configuration attendent votre accord</translation>
    </message>
    <message>
        <source>The setup run stops and its progress here is cleared. Your files stay, and you go back to handing them over.</source>
        <translation>La configuration s’arrête et sa progression ici est effacée. Vos fichiers restent, et vous revenez à leur remise.</translation>
    </message>
    <message>
        <source>These are right</source>
        <translation>C’est correct</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in, whoever does them; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Elles se cochent d’elles-mêmes à mesure que les comptes se remplissent, qui que ce soit qui s’en charge ; marquez comme pas nécessaire ce qui ne vous concerne pas.</translation>
    </message>
    <message>
        <source>These tick themselves as the books fill in; mark anything that doesn’t apply to you as not needed.</source>
        <translation>Elles se cochent d’elles-mêmes à mesure que les comptes se remplissent ; marquez comme pas nécessaire ce qui ne vous concerne pas.</translation>
    </message>
    <message>
        <source>This is right</source>
        <translation>C’est correct</translation>
    </message>
    <message>
        <source>To do</source>
        <translation>À faire</translation>
    </message>
    <message>
        <source>Use another agent</source>
        <translation>Utiliser un autre agent</translation>
    </message>
    <message>
        <source>Use the built-in chat</source>
        <translation>Utiliser le chat intégré</translation>
    </message>
    <message>
        <source>Waiting for %@ to start</source>
        <translation>En attente du démarrage de %@</translation>
    </message>
    <message>
        <source>Waiting for %@…</source>
        <translation>En attente de %@…</translation>
    </message>
    <message>
        <source>Welcome to %@’s books</source>
        <translation>Bienvenue dans les comptes de %@</translation>
    </message>
    <message>
        <source>What each account held the day before the books start. For books moving over from another system or a spreadsheet.</source>
        <translation>Ce que chaque compte contenait la veille du début de la comptabilité. Pour une comptabilité reprise d’un autre système ou d’un tableur.</translation>
    </message>
    <message>
        <source>What the chat will ask your agent</source>
        <translation>Ce que le chat demandera à votre agent</translation>
    </message>
    <message>
        <source>What to tell %@</source>
        <translation>Ce qu’il faut dire à %@</translation>
    </message>
    <message>
        <source>What your books still need</source>
        <translation>Ce dont vos comptes ont encore besoin</translation>
    </message>
    <message>
        <source>When it needs something only you know, it asks in its own window: answer there and it carries on. Nothing changes here until you approve.</source>
        <translation>Quand il a besoin d’une information que vous seul connaissez, il la demande dans sa propre fenêtre : répondez-y et il continue. Rien ne change ici avant votre accord.</translation>
    </message>
    <message>
        <source>Where is %@ now?</source>
        <translation>Où se trouve %@ maintenant ?</translation>
    </message>
    <message>
        <source>Which AI app do you use?</source>
        <translation>Quelle app d’IA utilisez-vous ?</translation>
    </message>
    <message>
        <source>With your %@ sign-in</source>
        <translation>Avec votre connexion %@</translation>
    </message>
    <message>
        <source>You can leave this screen: the bell tells you when the setup is ready to review.</source>
        <translation>Vous pouvez quitter cet écran : la cloche vous préviendra quand la configuration sera prête à vérifier.</translation>
    </message>
    <message>
        <source>Your bank, cash and card accounts. Rename the starter ones or add more; one account can hold several currencies.</source>
        <translation>Vos comptes bancaires, de caisse et de carte. Renommez ceux de départ ou ajoutez-en ; un compte peut contenir plusieurs devises.</translation>
    </message>
    <message>
        <source>Your books are ready</source>
        <translation>Vos comptes sont prêts</translation>
    </message>
    <message>
        <source>Your setup is ready to review</source>
        <translation>Votre configuration est prête à être vérifiée</translation>
    </message>
    <message>
        <source>just now</source>
        <translation>à l’instant</translation>
    </message>
    <message>
        <source>your agent</source>
        <translation>votre agent</translation>
    </message>
    <message>
        <source>Other MCP app</source>
        <translation>Autre app MCP</translation>
    </message>
    <message>
        <source>AI agents read these pages too</source>
        <translation>Les agents IA lisent aussi ces pages</translation>
    </message>
    <message>
        <source>All topics</source>
        <translation>Tous les sujets</translation>
    </message>
    <message>
        <source>Contact us</source>
        <translation>Nous contacter</translation>
    </message>
    <message>
        <source>Email support</source>
        <translation>Écrire au support</translation>
    </message>
    <message>
        <source>Questions, or something not working? Write to %@ and we’ll answer within a day.</source>
        <translation>Une question, ou quelque chose ne marche pas ? Écrivez à %@, nous répondons sous un jour.</translation>
    </message>
    <message>
        <source>Read the agents’ guide</source>
        <translation>Lire le guide des agents</translation>
    </message>
    <message>
        <source>Related</source>
        <translation>Voir aussi</translation>
    </message>
    <message>
        <source>Search help</source>
        <translation>Rechercher dans l’aide</translation>
    </message>
    <message>
        <source>Short guides to every part of Kelvo. The “?” beside each screen’s title opens the one you need.</source>
        <translation>De courts guides pour chaque partie de Kelvo. Le « ? » à côté du titre de chaque écran ouvre celui qu’il vous faut.</translation>
    </message>
    <message>
        <source>Through the get_help tool, so they follow the same rules you do.</source>
        <translation>Par l’outil get_help, pour suivre les mêmes règles que vous.</translation>
    </message>
    <message>
        <source>%@ have no entries, so they’re left blank rather than drawn as %@.</source>
        <translation>Aucune écriture en %@ : ces mois restent vides au lieu d’être tracés à %@.</translation>
    </message>
    <message>
        <source>%@ mo if revenue stopped</source>
        <translation>%@ mois sans chiffre d’affaires</translation>
    </message>
    <message>
        <source>%@ of %@ · Planner</source>
        <translation>%@ sur %@ · Planificateur</translation>
    </message>
    <message>
        <source>%@ on cost</source>
        <translation>%@ sur le coût</translation>
    </message>
    <message>
        <source>%@ pts vs prior %ld mo</source>
        <translation>%@ pts vs %ld mois précédents</translation>
    </message>
    <message>
        <source>%@ to %@</source>
        <translation>%@ à %@</translation>
    </message>
    <message>
        <source>%@ vs prior %ld mo</source>
        <translation>%@ vs %ld mois précédents</translation>
    </message>
    <message>
        <source>%@ · booked revenue</source>
        <translation>%@ · chiffre d’affaires comptabilisé</translation>
    </message>
    <message>
        <source>%@, billed in %@</source>
        <translation>%@, facturé en %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld mo</source>
        <translation>
            <numerusform>%ld mois</numerusform>
            <numerusform>%ld mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months of books</source>
        <translation>
            <numerusform>%ld mois de comptabilité</numerusform>
            <numerusform>%ld mois de comptabilité</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items</source>
        <translation>
            <numerusform>%ld élément récurrent</numerusform>
            <numerusform>%ld éléments récurrents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld smaller changes</source>
        <translation>
            <numerusform>%ld variation plus petite</numerusform>
            <numerusform>%ld variations plus petites</numerusform>
        </translation>
    </message>
    <message>
        <source>1 month of books</source>
        <translation>1 mois de comptabilité</translation>
    </message>
    <message>
        <source>100%</source>
        <translation>100 %</translation>
    </message>
    <message>
        <source>12-month figures fill in as you book</source>
        <translation>Les chiffres sur 12 mois se remplissent au fil des écritures</translation>
    </message>
    <message>
        <source>24 months groups the bars by quarter so each stays readable. Click a quarter to open its months; hover for the figures.</source>
        <translation>Sur 24 mois, les barres sont regroupées par trimestre pour rester lisibles. Cliquez sur un trimestre pour ouvrir ses mois ; survolez pour les chiffres.</translation>
    </message>
    <message>
        <source>3-month average</source>
        <translation>Moyenne sur 3 mois</translation>
    </message>
    <message numerus="yes">
        <source>Across %ld bank accounts</source>
        <translation>
            <numerusform>Sur %ld compte bancaire</numerusform>
            <numerusform>Sur %ld comptes bancaires</numerusform>
        </translation>
    </message>
    <message>
        <source>Add a bank account</source>
        <translation>Ajouter un compte bancaire</translation>
    </message>
    <message>
        <source>Add a recurring item</source>
        <translation>Ajouter un élément récurrent</translation>
    </message>
    <message>
        <source>Add retainers or subscriptions in Recurring and this box shows MRR and how much of your costs they cover.</source>
        <translation>Ajoutez des forfaits ou abonnements dans Récurrents : ce cadre affichera le revenu récurrent mensuel et la part de vos coûts qu’il couvre.</translation>
    </message>
    <message>
        <source>All one-off</source>
        <translation>Tout ponctuel</translation>
    </message>
    <message>
        <source>All recurring</source>
        <translation>Tout récurrent</translation>
    </message>
    <message>
        <source>Analytics fills in as you book</source>
        <translation>Les analyses se remplissent au fil des écritures</translation>
    </message>
    <message>
        <source>Ask AI why net income moved</source>
        <translation>Demander à l’IA pourquoi le résultat net a bougé</translation>
    </message>
    <message>
        <source>At the 3-month average</source>
        <translation>Au rythme moyen sur 3 mois</translation>
    </message>
    <message>
        <source>Back to %@</source>
        <translation>Revenir à %@</translation>
    </message>
    <message>
        <source>Book income and expenses</source>
        <translation>Saisir recettes et dépenses</translation>
    </message>
    <message>
        <source>Booked revenue split into recurring items and everything else. Click a month to open it; hover for the figures.</source>
        <translation>Chiffre d’affaires comptabilisé réparti entre éléments récurrents et tout le reste. Cliquez sur un mois pour l’ouvrir ; survolez pour les chiffres.</translation>
    </message>
    <message>
        <source>Books start %@</source>
        <translation>Début de la comptabilité : %@</translation>
    </message>
    <message>
        <source>Cash &amp; burn</source>
        <translation>Trésorerie et consommation</translation>
    </message>
    <message>
        <source>Cash in</source>
        <translation>Encaissements</translation>
    </message>
    <message>
        <source>Cash in − cash out</source>
        <translation>Encaissements − décaissements</translation>
    </message>
    <message>
        <source>Cash in − cash out, %@</source>
        <translation>Encaissements − décaissements, %@</translation>
    </message>
    <message>
        <source>Cash out</source>
        <translation>Décaissements</translation>
    </message>
    <message>
        <source>Cash · %@</source>
        <translation>Trésorerie · %@</translation>
    </message>
    <message>
        <source>Cash ÷ %@ monthly spend</source>
        <translation>Trésorerie ÷ %@ de dépenses mensuelles</translation>
    </message>
    <message>
        <source>Cash, net cash flow, burn and runway</source>
        <translation>Trésorerie, flux net, consommation et autonomie</translation>
    </message>
    <message>
        <source>Click to open %@</source>
        <translation>Cliquez pour ouvrir %@</translation>
    </message>
    <message>
        <source>Clients · %@</source>
        <translation>Clients · %@</translation>
    </message>
    <message>
        <source>Comparisons start with your second month, %@. Until then this card shows %@ on its own.</source>
        <translation>Les comparaisons commencent avec votre deuxième mois, %@. D’ici là, cette carte montre %@ seul.</translation>
    </message>
    <message>
        <source>Costs</source>
        <translation>Coûts</translation>
    </message>
    <message>
        <source>Dividends and interest · %@</source>
        <translation>Dividendes et intérêts · %@</translation>
    </message>
    <message>
        <source>Each line opens the transactions behind it.</source>
        <translation>Chaque ligne ouvre les opérations qui la composent.</translation>
    </message>
    <message>
        <source>Everything else</source>
        <translation>Tout le reste</translation>
    </message>
    <message>
        <source>Explain</source>
        <translation>Expliquer</translation>
    </message>
    <message>
        <source>Explain what moved net income between %@ and %@: which accounts and contacts changed, and why.</source>
        <translation>Explique ce qui a fait bouger le résultat net entre %@ et %@ : quels comptes et contacts ont changé, et pourquoi.</translation>
    </message>
    <message>
        <source>First month of books</source>
        <translation>Premier mois de comptabilité</translation>
    </message>
    <message>
        <source>Higher than %@</source>
        <translation>Plus élevé qu’en %@</translation>
    </message>
    <message>
        <source>If revenue stopped</source>
        <translation>Si le chiffre d’affaires s’arrêtait</translation>
    </message>
    <message>
        <source>In 1 bank account</source>
        <translation>Sur 1 compte bancaire</translation>
    </message>
    <message>
        <source>Kept out of every figure on this page: they measure the business itself.</source>
        <translation>Exclus de tous les autres chiffres de cette page : ceux-ci mesurent l’activité elle-même.</translation>
    </message>
    <message>
        <source>Less than %@</source>
        <translation>Moins qu’en %@</translation>
    </message>
    <message>
        <source>Lost</source>
        <translation>Perdu</translation>
    </message>
    <message>
        <source>Lower than %@</source>
        <translation>Plus bas qu’en %@</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>More than %@</source>
        <translation>Plus qu’en %@</translation>
    </message>
    <message>
        <source>Net cash flow by month</source>
        <translation>Flux de trésorerie net par mois</translation>
    </message>
    <message>
        <source>Net cash flow · %@</source>
        <translation>Flux de trésorerie net · %@</translation>
    </message>
    <message>
        <source>Net income · %@</source>
        <translation>Résultat net · %@</translation>
    </message>
    <message>
        <source>New cost</source>
        <translation>Nouveau coût</translation>
    </message>
    <message>
        <source>No cost of revenue is booked, so gross margin reads 100%. Mark accounts as cost of revenue in</source>
        <translation>Aucun coût des ventes n’est comptabilisé : la marge brute affiche donc 100 %. Marquez des comptes comme coût des ventes dans</translation>
    </message>
    <message numerus="yes">
        <source>No full %ld months before to compare</source>
        <translation>
            <numerusform>Pas %ld mois complet avant pour comparer</numerusform>
            <numerusform>Pas %ld mois complets avant pour comparer</numerusform>
        </translation>
    </message>
    <message>
        <source>No operating costs in %@ or %@.</source>
        <translation>Aucune charge d’exploitation en %@ ni en %@.</translation>
    </message>
    <message>
        <source>No recurring income yet</source>
        <translation>Pas encore de revenus récurrents</translation>
    </message>
    <message>
        <source>No retainers or subscriptions</source>
        <translation>Aucun forfait ni abonnement</translation>
    </message>
    <message>
        <source>No revenue in these months.</source>
        <translation>Aucun chiffre d’affaires sur ces mois.</translation>
    </message>
    <message>
        <source>No revenue yet</source>
        <translation>Pas encore de chiffre d’affaires</translation>
    </message>
    <message>
        <source>No spending yet</source>
        <translation>Pas encore de dépenses</translation>
    </message>
    <message>
        <source>None in %@</source>
        <translation>Rien en %@</translation>
    </message>
    <message>
        <source>None in the last %@</source>
        <translation>Aucun sur les derniers %@</translation>
    </message>
    <message>
        <source>Not burning</source>
        <translation>Pas de consommation</translation>
    </message>
    <message>
        <source>Nothing changed net income from %@.</source>
        <translation>Rien n’a fait bouger le résultat net depuis %@.</translation>
    </message>
    <message>
        <source>Nothing is booked in %@ yet. Each part of this page starts from something you add:</source>
        <translation>Rien n’est encore comptabilisé dans %@. Chaque partie de cette page part de quelque chose que vous ajoutez :</translation>
    </message>
    <message>
        <source>One-off</source>
        <translation>Ponctuel</translation>
    </message>
    <message>
        <source>One-off %@</source>
        <translation>Ponctuel %@</translation>
    </message>
    <message>
        <source>One-off revenue</source>
        <translation>Chiffre d’affaires ponctuel</translation>
    </message>
    <message>
        <source>Only months with books are drawn. Click %@ to open it.</source>
        <translation>Seuls les mois comptabilisés sont tracés. Cliquez sur %@ pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Over budget</source>
        <translation>Dépassement</translation>
    </message>
    <message>
        <source>Profit</source>
        <translation>Bénéfice</translation>
    </message>
    <message>
        <source>Profit by month</source>
        <translation>Bénéfice par mois</translation>
    </message>
    <message>
        <source>Profit by quarter</source>
        <translation>Bénéfice par trimestre</translation>
    </message>
    <message>
        <source>Profit · %@</source>
        <translation>Bénéfice · %@</translation>
    </message>
    <message>
        <source>Realized · %@</source>
        <translation>Réalisé · %@</translation>
    </message>
    <message>
        <source>Recurring revenue</source>
        <translation>Chiffre d’affaires récurrent</translation>
    </message>
    <message>
        <source>Recurring share of revenue · %@</source>
        <translation>Part récurrente du chiffre d’affaires · %@</translation>
    </message>
    <message>
        <source>Recurring · MRR %@</source>
        <translation>Récurrent · mensuel au %@</translation>
    </message>
    <message>
        <source>Recurring · none</source>
        <translation>Récurrent · aucun</translation>
    </message>
    <message>
        <source>Revenue less every cost</source>
        <translation>Chiffre d’affaires moins tous les coûts</translation>
    </message>
    <message>
        <source>Revenue · %@</source>
        <translation>Chiffre d’affaires · %@</translation>
    </message>
    <message>
        <source>Revenue, profit and costs by month</source>
        <translation>Chiffre d’affaires, bénéfice et coûts par mois</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Part</translation>
    </message>
    <message>
        <source>Splits revenue into recurring and one-off</source>
        <translation>Répartit le chiffre d’affaires entre récurrent et ponctuel</translation>
    </message>
    <message>
        <source>The months every card covers</source>
        <translation>Les mois couverts par chaque carte</translation>
    </message>
    <message>
        <source>Top sources · share of %@ revenue</source>
        <translation>Principales sources · part du chiffre d’affaires · %@</translation>
    </message>
    <message>
        <source>Unrealized gain</source>
        <translation>Plus/moins-value latente</translation>
    </message>
    <message>
        <source>Value · prices %@</source>
        <translation>Valeur · cours du %@</translation>
    </message>
    <message>
        <source>What moved</source>
        <translation>Ce qui a bougé</translation>
    </message>
    <message>
        <source>by quarter</source>
        <translation>par trimestre</translation>
    </message>
    <message>
        <source>ended %@</source>
        <translation>terminé le %@</translation>
    </message>
    <message>
        <source>excludes cost of revenue</source>
        <translation>hors coût des ventes</translation>
    </message>
    <message>
        <source>from %@</source>
        <translation>depuis le %@</translation>
    </message>
    <message>
        <source>from Analytics · Operating cost</source>
        <translation>depuis Analyses · Charges d’exploitation</translation>
    </message>
    <message>
        <source>from Analytics · What moved</source>
        <translation>depuis Analyses · Ce qui a bougé</translation>
    </message>
    <message>
        <source>new</source>
        <translation>nouveau</translation>
    </message>
    <message>
        <source>%@ against %@.</source>
        <translation>%@ contre %@.</translation>
    </message>
    <message>
        <source>%@ behind the line.</source>
        <translation>%@ en retard sur la ligne.</translation>
    </message>
    <message>
        <source>%@ mo</source>
        <translation>%@ mois</translation>
    </message>
    <message>
        <source>%@ now</source>
        <translation>%@ maintenant</translation>
    </message>
    <message>
        <source>%@ of %@ · %@</source>
        <translation>%@ sur %@ · %@</translation>
    </message>
    <message>
        <source>%@ over</source>
        <translation>%@ au-dessus</translation>
    </message>
    <message>
        <source>%@ pts</source>
        <translation>%@ pts</translation>
    </message>
    <message>
        <source>%@ short</source>
        <translation>%@ manquants</translation>
    </message>
    <message>
        <source>%@ there</source>
        <translation>%@ du chemin</translation>
    </message>
    <message>
        <source>%@ · met</source>
        <translation>%@ · atteint</translation>
    </message>
    <message>
        <source>%@/mo</source>
        <translation>%@/mois</translation>
    </message>
    <message>
        <source>%@: all reached. Set the next one to keep the momentum.</source>
        <translation>%@ : tous atteints. Fixez le suivant pour garder l’élan.</translation>
    </message>
    <message>
        <source>%@’s figure is %@; to reach %@ by %@ it has to grow about %@ every month.</source>
        <translation>Le chiffre de %@ est de %@ ; pour atteindre %@ d’ici %@, il doit progresser d’environ %@ par mois.</translation>
    </message>
    <message>
        <source>%ld behind</source>
        <translation>%ld en retard</translation>
    </message>
    <message>
        <source>%ld breached</source>
        <translation>%ld franchies</translation>
    </message>
    <message>
        <source>%ld healthy</source>
        <translation>%ld saines</translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices are overdue: %@ of %@ owed to you.</source>
        <translation>
            <numerusform>Une facture est en retard : %2$@ sur %3$@ qui vous sont dus.</numerusform>
            <numerusform>%ld factures sont en retard : %@ sur %@ qui vous sont dus.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices, %@</source>
        <translation>
            <numerusform>1 facture, %2$@</numerusform>
            <numerusform>%ld factures, %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld on pace</source>
        <translation>%ld dans les temps</translation>
    </message>
    <message>
        <source>0</source>
        <translation>0</translation>
    </message>
    <message>
        <source>1 invoice, %@</source>
        <translation>1 facture, %@</translation>
    </message>
    <message>
        <source>15</source>
        <translation>15</translation>
    </message>
    <message>
        <source>6-month average</source>
        <translation>Moyenne sur 6 mois</translation>
    </message>
    <message>
        <source>A line you don’t want to cross</source>
        <translation>Une ligne à ne pas franchir</translation>
    </message>
    <message>
        <source>A target is a number to reach by a date, like %@ MRR by June. A guardrail is a line you don’t want to cross, like cash covering 6 months of costs. Kelvo checks both against your books every day.</source>
        <translation>Un objectif est un chiffre à atteindre avant une date, comme %@ de revenu récurrent mensuel d’ici juin. Un garde-fou est une ligne à ne pas franchir, comme une trésorerie couvrant 6 mois de charges. Kelvo vérifie les deux dans vos comptes chaque jour.</translation>
    </message>
    <message>
        <source>Above by</source>
        <translation>Au-dessus de</translation>
    </message>
    <message>
        <source>Above the minimum: %@ against %@. Kelvo checks it every day.</source>
        <translation>Au-dessus du minimum : %@ contre %@. Kelvo le vérifie chaque jour.</translation>
    </message>
    <message>
        <source>Achieved</source>
        <translation>Atteints</translation>
    </message>
    <message>
        <source>Active</source>
        <translation>Actifs</translation>
    </message>
    <message>
        <source>Actual</source>
        <translation>Réel</translation>
    </message>
    <message>
        <source>Actual vs required</source>
        <translation>Réel vs requis</translation>
    </message>
    <message>
        <source>Add a limit to save.</source>
        <translation>Ajoutez une limite pour enregistrer.</translation>
    </message>
    <message>
        <source>Add an amount to save.</source>
        <translation>Ajoutez un montant pour enregistrer.</translation>
    </message>
    <message>
        <source>Aging report</source>
        <translation>Balance âgée</translation>
    </message>
    <message>
        <source>Ahead</source>
        <translation>En avance</translation>
    </message>
    <message>
        <source>Ahead by %@.</source>
        <translation>En avance de %@.</translation>
    </message>
    <message>
        <source>Alerts on Overview</source>
        <translation>Alertes dans l’aperçu</translation>
    </message>
    <message>
        <source>All %ld met</source>
        <translation>Les %ld atteints</translation>
    </message>
    <message>
        <source>Archive instead</source>
        <translation>Archiver plutôt</translation>
    </message>
    <message>
        <source>Archived “%@”</source>
        <translation>« %@ » archivé</translation>
    </message>
    <message>
        <source>Archived: not checked and no alerts until you restore it. Its history is kept.</source>
        <translation>Archivé : ni vérification ni alerte tant que vous ne le restaurez pas. Son historique est conservé.</translation>
    </message>
    <message>
        <source>Ask AI why</source>
        <translation>Demander pourquoi à l’IA</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, after the deadline.</source>
        <translation>À %@ par mois, il atteint %@ en %@, après l’échéance.</translation>
    </message>
    <message>
        <source>At %@ a month it reaches %@ in %@, on time.</source>
        <translation>À %@ par mois, il atteint %@ en %@, dans les temps.</translation>
    </message>
    <message>
        <source>At least</source>
        <translation>Au moins</translation>
    </message>
    <message>
        <source>At most</source>
        <translation>Au plus</translation>
    </message>
    <message>
        <source>At this pace it won’t reach %@ by %@; it needs about %@ a month.</source>
        <translation>À ce rythme, il n’atteindra pas %@ d’ici le %@ ; il faut environ %@ par mois.</translation>
    </message>
    <message>
        <source>Average days to pay</source>
        <translation>Délai moyen de paiement</translation>
    </message>
    <message>
        <source>Below by</source>
        <translation>En dessous de</translation>
    </message>
    <message>
        <source>Below the minimum since %@.</source>
        <translation>Sous le minimum depuis le %@.</translation>
    </message>
    <message>
        <source>Below the minimum.</source>
        <translation>Sous le minimum.</translation>
    </message>
    <message>
        <source>By</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Cash flow report</source>
        <translation>Tableau des flux de trésorerie</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Vérifié</translation>
    </message>
    <message>
        <source>Checked against your books · %@</source>
        <translation>Vérifié dans vos comptes · %@</translation>
    </message>
    <message>
        <source>Collecting %@ alone brings it back under %@.</source>
        <translation>Encaisser %@ à lui seul le ramène sous %@.</translation>
    </message>
    <message>
        <source>Couldn’t archive</source>
        <translation>Archivage impossible</translation>
    </message>
    <message>
        <source>Create goal</source>
        <translation>Créer l’objectif</translation>
    </message>
    <message>
        <source>Delete goal…</source>
        <translation>Supprimer l’objectif…</translation>
    </message>
    <message>
        <source>Due %@ · a payment term is late</source>
        <translation>Échéance %@ · une échéance est en retard</translation>
    </message>
    <message>
        <source>Edit goal</source>
        <translation>Modifier l’objectif</translation>
    </message>
    <message>
        <source>Equity (book value)</source>
        <translation>Capitaux propres (valeur comptable)</translation>
    </message>
    <message>
        <source>Every day</source>
        <translation>Chaque jour</translation>
    </message>
    <message>
        <source>Every month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Every target is met</source>
        <translation>Tous les objectifs sont atteints</translation>
    </message>
    <message>
        <source>Everything owed to you</source>
        <translation>Tout ce qui vous est dû</translation>
    </message>
    <message>
        <source>Expected today %@</source>
        <translation>Attendu aujourd’hui %@</translation>
    </message>
    <message>
        <source>Fill the bar from</source>
        <translation>Remplir la barre à partir de</translation>
    </message>
    <message>
        <source>From %@ you’re %@ there today. From today’s value the bar starts empty and counts only new growth.</source>
        <translation>À partir de %@, vous en êtes aujourd’hui à %@. À partir de la valeur du jour, la barre part de zéro et ne compte que la nouvelle croissance.</translation>
    </message>
    <message>
        <source>From today’s value the bar starts empty and counts only new growth.</source>
        <translation>À partir de la valeur du jour, la barre part de zéro et ne compte que la nouvelle croissance.</translation>
    </message>
    <message>
        <source>Goals you archive show up here. Nothing is checked while they’re archived, and you can restore them.</source>
        <translation>Les objectifs archivés apparaissent ici. Rien n’est vérifié tant qu’ils sont archivés, et vous pouvez les restaurer.</translation>
    </message>
    <message>
        <source>Gross margin</source>
        <translation>Marge brute</translation>
    </message>
    <message>
        <source>Guardrail</source>
        <translation>Garde-fou</translation>
    </message>
    <message>
        <source>Guardrail · archived</source>
        <translation>Garde-fou · archivé</translation>
    </message>
    <message>
        <source>Guardrail · you’re at %@</source>
        <translation>Garde-fou · vous êtes à %@</translation>
    </message>
    <message>
        <source>Guardrails</source>
        <translation>Garde-fous</translation>
    </message>
    <message>
        <source>Headroom</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Health</source>
        <translation>Santé</translation>
    </message>
    <message>
        <source>Hidden from Active and Overview · no alerts · history kept</source>
        <translation>Masqués d’Actifs et de l’aperçu · sans alertes · historique conservé</translation>
    </message>
    <message>
        <source>Holdings at their latest prices</source>
        <translation>Positions à leurs derniers cours</translation>
    </message>
    <message>
        <source>Investment income this year</source>
        <translation>Revenus de placement cette année</translation>
    </message>
    <message>
        <source>Investments value</source>
        <translation>Valeur des placements</translation>
    </message>
    <message>
        <source>It leaves Goals and Overview. You can undo this from Activity, or archive it instead to keep it out of the way.</source>
        <translation>Il quitte Objectifs et l’aperçu. Vous pouvez annuler depuis Activité, ou l’archiver plutôt pour le mettre de côté.</translation>
    </message>
    <message>
        <source>Kelvo checks it against your books every day.</source>
        <translation>Kelvo le vérifie dans vos comptes chaque jour.</translation>
    </message>
    <message>
        <source>Limit</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Limit %@</source>
        <translation>Limite %@</translation>
    </message>
    <message>
        <source>Look at my goal “%@” (%@: %@ now, %@ %@). Why is it %@, and what in my books would move it most?</source>
        <translation>Regarde mon objectif « %@ » (%@ : %@ maintenant, %@ %@). Pourquoi est-il %@, et qu’est-ce qui, dans mes comptes, le ferait le plus bouger ?</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesure</translation>
    </message>
    <message>
        <source>Met on</source>
        <translation>Atteint le</translation>
    </message>
    <message>
        <source>Met targets stay here until you archive them</source>
        <translation>Les objectifs atteints restent ici jusqu’à leur archivage</translation>
    </message>
    <message>
        <source>Minimum</source>
        <translation>Minimum</translation>
    </message>
    <message>
        <source>Minimum %@</source>
        <translation>Minimum %@</translation>
    </message>
    <message>
        <source>Monthly recurring revenue</source>
        <translation>Revenu récurrent mensuel</translation>
    </message>
    <message>
        <source>Months of costs covered by cash</source>
        <translation>Mois de charges couverts par la trésorerie</translation>
    </message>
    <message>
        <source>Moving</source>
        <translation>Évolution</translation>
    </message>
    <message>
        <source>Needed</source>
        <translation>Nécessaire</translation>
    </message>
    <message>
        <source>Net cash flow (3-month average)</source>
        <translation>Flux de trésorerie net (moyenne sur 3 mois)</translation>
    </message>
    <message>
        <source>Net cash flow, 3-month average</source>
        <translation>Flux de trésorerie net, moyenne sur 3 mois</translation>
    </message>
    <message>
        <source>Net income this month</source>
        <translation>Résultat net ce mois-ci</translation>
    </message>
    <message>
        <source>New goal</source>
        <translation>Nouvel objectif</translation>
    </message>
    <message>
        <source>New guardrail</source>
        <translation>Nouveau garde-fou</translation>
    </message>
    <message>
        <source>New target</source>
        <translation>Nouvel objectif chiffré</translation>
    </message>
    <message>
        <source>Next target</source>
        <translation>Objectif suivant</translation>
    </message>
    <message>
        <source>Next: %@</source>
        <translation>Prochain : %@</translation>
    </message>
    <message>
        <source>No trend yet</source>
        <translation>Pas encore de tendance</translation>
    </message>
    <message>
        <source>Not by %@</source>
        <translation>Pas d’ici le %@</translation>
    </message>
    <message>
        <source>Not checked while archived</source>
        <translation>Non vérifié tant qu’archivé</translation>
    </message>
    <message>
        <source>Now %@</source>
        <translation>Actuellement %@</translation>
    </message>
    <message>
        <source>One invoice is overdue: %@ of %@ owed to you.</source>
        <translation>Une facture est en retard : %@ sur %@ qui vous sont dus.</translation>
    </message>
    <message>
        <source>Operating costs</source>
        <translation>Charges d’exploitation</translation>
    </message>
    <message>
        <source>Or start from your books</source>
        <translation>Ou partez de vos comptes</translation>
    </message>
    <message>
        <source>Over by</source>
        <translation>Dépassé de</translation>
    </message>
    <message>
        <source>Over the limit</source>
        <translation>Au-delà de la limite</translation>
    </message>
    <message>
        <source>Over the limit since %@.</source>
        <translation>Au-delà de la limite depuis le %@.</translation>
    </message>
    <message>
        <source>Over the limit.</source>
        <translation>Au-delà de la limite.</translation>
    </message>
    <message>
        <source>Overdue share of receivables</source>
        <translation>Part en retard des créances</translation>
    </message>
    <message>
        <source>Pick an account to save.</source>
        <translation>Choisissez un compte pour enregistrer.</translation>
    </message>
    <message>
        <source>Projected</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Reach a number by a date</source>
        <translation>Atteindre un chiffre avant une date</translation>
    </message>
    <message>
        <source>Reached on %@. It has stayed there since.</source>
        <translation>Atteint le %@. Il s’y est maintenu depuis.</translation>
    </message>
    <message>
        <source>Reached, and it has held for two years or more.</source>
        <translation>Atteint, et maintenu depuis deux ans ou plus.</translation>
    </message>
    <message>
        <source>Required</source>
        <translation>Requis</translation>
    </message>
    <message>
        <source>Restored “%@”</source>
        <translation>« %@ » restauré</translation>
    </message>
    <message>
        <source>Revenue this month</source>
        <translation>Chiffre d’affaires ce mois-ci</translation>
    </message>
    <message>
        <source>Revenue transactions</source>
        <translation>Opérations de vente</translation>
    </message>
    <message>
        <source>See achieved</source>
        <translation>Voir les atteints</translation>
    </message>
    <message numerus="yes">
        <source>Send %ld reminders</source>
        <translation>
            <numerusform>Envoyer %ld relance</numerusform>
            <numerusform>Envoyer %ld relances</numerusform>
        </translation>
    </message>
    <message>
        <source>Send a reminder</source>
        <translation>Envoyer une relance</translation>
    </message>
    <message>
        <source>Set the next target</source>
        <translation>Fixer l’objectif suivant</translation>
    </message>
    <message>
        <source>Should be</source>
        <translation>Doit être</translation>
    </message>
    <message>
        <source>Should stay</source>
        <translation>Doit rester</translation>
    </message>
    <message>
        <source>Spending on one account…</source>
        <translation>Dépenses sur un compte…</translation>
    </message>
    <message>
        <source>Spending this month</source>
        <translation>Dépenses ce mois-ci</translation>
    </message>
    <message>
        <source>Starts %@</source>
        <translation>Commence %@</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Objectif</translation>
    </message>
    <message>
        <source>Target %@</source>
        <translation>Objectif %@</translation>
    </message>
    <message>
        <source>Target · archived</source>
        <translation>Objectif · archivé</translation>
    </message>
    <message>
        <source>Target · you’re at %@</source>
        <translation>Objectif · vous êtes à %@</translation>
    </message>
    <message>
        <source>Targets you reach show up here, with the day they were met.</source>
        <translation>Les objectifs atteints apparaissent ici, avec le jour où ils l’ont été.</translation>
    </message>
    <message>
        <source>Today’s %@</source>
        <translation>Valeur du jour %@</translation>
    </message>
    <message>
        <source>Took</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>Try a change in Planner</source>
        <translation>Essayer un changement dans le planificateur</translation>
    </message>
    <message>
        <source>Try changes in Planner</source>
        <translation>Essayer des changements dans le planificateur</translation>
    </message>
    <message>
        <source>Unrealized gain on investments</source>
        <translation>Plus/moins-value latente sur les placements</translation>
    </message>
    <message>
        <source>What moves it</source>
        <translation>Ce qui le fait bouger</translation>
    </message>
    <message>
        <source>What moves it · %@</source>
        <translation>Ce qui le fait bouger · %@</translation>
    </message>
    <message>
        <source>What’s overdue</source>
        <translation>Ce qui est en retard</translation>
    </message>
    <message>
        <source>Where it is</source>
        <translation>Où il se trouve</translation>
    </message>
    <message>
        <source>Within the limit: %@ against %@. Kelvo checks it every day.</source>
        <translation>Dans la limite : %@ contre %@. Kelvo le vérifie chaque jour.</translation>
    </message>
    <message>
        <source>Written for you · type to rename</source>
        <translation>Rédigé pour vous · tapez pour renommer</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>a limit of %@</source>
        <translation>une limite de %@</translation>
    </message>
    <message>
        <source>a minimum of %@</source>
        <translation>un minimum de %@</translation>
    </message>
    <message>
        <source>at least</source>
        <translation>au moins</translation>
    </message>
    <message>
        <source>at most</source>
        <translation>au plus</translation>
    </message>
    <message>
        <source>e.g. %@ MRR by June</source>
        <translation>p. ex. %@ de revenu récurrent mensuel d’ici juin</translation>
    </message>
    <message>
        <source>expected %@</source>
        <translation>attendu %@</translation>
    </message>
    <message>
        <source>limit %@</source>
        <translation>limite %@</translation>
    </message>
    <message>
        <source>met %@</source>
        <translation>atteint le %@</translation>
    </message>
    <message>
        <source>minimum %@</source>
        <translation>minimum %@</translation>
    </message>
    <message>
        <source>needs %@/mo</source>
        <translation>nécessite %@/mois</translation>
    </message>
    <message>
        <source>of %@ by %@</source>
        <translation>sur %@ d’ici le %@</translation>
    </message>
    <message>
        <source>this month</source>
        <translation>ce mois-ci</translation>
    </message>
    <message>
        <source> / mo</source>
        <translation> / mois</translation>
    </message>
    <message>
        <source>%@ copy</source>
        <translation>%@ copie</translation>
    </message>
    <message>
        <source>%@ ends</source>
        <translation>Fin de %@</translation>
    </message>
    <message>
        <source>%@ if on</source>
        <translation>%@ si activé</translation>
    </message>
    <message>
        <source>%@ in 12 mo</source>
        <translation>%@ en 12 mois</translation>
    </message>
    <message>
        <source>%@ in 6 mo</source>
        <translation>%@ en 6 mois</translation>
    </message>
    <message>
        <source>%@ → ongoing</source>
        <translation>%@ → en cours</translation>
    </message>
    <message>
        <source>%@, month closed</source>
        <translation>%@, mois clôturé</translation>
    </message>
    <message>
        <source>%@, today</source>
        <translation>%@, aujourd’hui</translation>
    </message>
    <message numerus="yes">
        <source>%ld budgets · %@ a month</source>
        <translation>
            <numerusform>%ld budget · %@ par mois</numerusform>
            <numerusform>%ld budgets · %@ par mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld empty lines hidden · Show</source>
        <translation>
            <numerusform>%ld ligne vide masquée · Afficher</numerusform>
            <numerusform>%ld lignes vides masquées · Afficher</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld months dip, by up to %@</source>
        <translation>
            <numerusform>%ld mois en baisse, jusqu’à %@</numerusform>
            <numerusform>%ld mois en baisse, jusqu’à %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@</source>
        <translation>
            <numerusform>%ld autre compte de charges n’a pas de limite : %@</numerusform>
            <numerusform>%ld autres comptes de charges n’ont pas de limite : %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld more expense accounts have no limit: %@ and %ld more</source>
        <translation>
            <numerusform>%ld autre compte de charges n’a pas de limite : %@ et %ld de plus</numerusform>
            <numerusform>%ld autres comptes de charges n’ont pas de limite : %@ et %ld de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld changes on</source>
        <translation>%ld sur %ld changements activés</translation>
    </message>
    <message>
        <source>%ld of %ld on</source>
        <translation>%ld sur %ld activés</translation>
    </message>
    <message numerus="yes">
        <source>%ld rates</source>
        <translation>
            <numerusform>%ld taux</numerusform>
            <numerusform>%ld taux</numerusform>
        </translation>
    </message>
    <message>
        <source>12-month view</source>
        <translation>Vue sur 12 mois</translation>
    </message>
    <message>
        <source>A client leaves</source>
        <translation>Un client part</translation>
    </message>
    <message>
        <source>A monthly cost from a start month, plus a one-time setup cost.</source>
        <translation>Un coût mensuel à partir d’un mois de départ, plus un coût d’installation unique.</translation>
    </message>
    <message>
        <source>A scenario is your forecast plus the changes you pick: a hire, a client leaving, a price rise. Your books never change.</source>
        <translation>Un scénario, c’est votre prévision plus les changements que vous choisissez : une embauche, un client qui part, une hausse de prix. Vos comptes ne changent jamais.</translation>
    </message>
    <message>
        <source>Add change</source>
        <translation>Ajouter un changement</translation>
    </message>
    <message>
        <source>Adds %@ a month by %@.</source>
        <translation>Ajoute %@ par mois d’ici %@.</translation>
    </message>
    <message>
        <source>Always on the chart while open</source>
        <translation>Toujours sur le graphique tant qu’il est ouvert</translation>
    </message>
    <message>
        <source>Ask AI for a scenario</source>
        <translation>Demander un scénario à l’IA</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Average of</source>
        <translation>Moyenne sur</translation>
    </message>
    <message>
        <source>Bars turn orange at 80%% and red past the limit. Overview’s Needs attention shows both. Amounts in %@ at each day’s rate.</source>
        <translation>Les barres deviennent orange à 80 %% et rouges au-delà de la limite. « À traiter » de la vue d’ensemble montre les deux. Montants en %@ au taux de chaque jour.</translation>
    </message>
    <message>
        <source>Bills due</source>
        <translation>Factures fournisseurs dues</translation>
    </message>
    <message>
        <source>Budgets</source>
        <translation>Budgets</translation>
    </message>
    <message>
        <source>Build a planner scenario for this, with its changes: %@</source>
        <translation>Crée un scénario de planification pour ceci, avec ses changements : %@</translation>
    </message>
    <message>
        <source>Build me a planner scenario: ask me what I’m considering, then add it with its changes.</source>
        <translation>Crée-moi un scénario de planification : demande-moi ce que j’envisage, puis ajoute-le avec ses changements.</translation>
    </message>
    <message>
        <source>Built from</source>
        <translation>Construit à partir de</translation>
    </message>
    <message>
        <source>Cash dips to %@ in %@.</source>
        <translation>La trésorerie descend à %@ en %@.</translation>
    </message>
    <message>
        <source>Cash ends where the forecast does.</source>
        <translation>La trésorerie finit là où finit la prévision.</translation>
    </message>
    <message>
        <source>Cash stays above today’s balance the whole time.</source>
        <translation>La trésorerie reste au-dessus du solde d’aujourd’hui tout le temps.</translation>
    </message>
    <message>
        <source>Changes</source>
        <translation>Changements</translation>
    </message>
    <message>
        <source>Click a dot to show that scenario on the chart. Up to 3.</source>
        <translation>Cliquez sur un point pour afficher ce scénario sur le graphique. Jusqu’à 3.</translation>
    </message>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Compare · %ld</source>
        <translation>Comparer · %ld</translation>
    </message>
    <message>
        <source>Cost change</source>
        <translation>Variation des coûts</translation>
    </message>
    <message>
        <source>Costs %@ a month more by %@.</source>
        <translation>Coûte %@ de plus par mois d’ici %@.</translation>
    </message>
    <message>
        <source>Couldn’t add</source>
        <translation>Ajout impossible</translation>
    </message>
    <message>
        <source>Couldn’t create budgets</source>
        <translation>Impossible de créer les budgets</translation>
    </message>
    <message>
        <source>Couldn’t rename</source>
        <translation>Renommage impossible</translation>
    </message>
    <message>
        <source>Count this change</source>
        <translation>Compter ce changement</translation>
    </message>
    <message>
        <source>Covers money that isn’t recurring or due: Other spending and Other money in.</source>
        <translation>Couvre l’argent ni récurrent ni dû : Autres dépenses et Autres entrées.</translation>
    </message>
    <message numerus="yes">
        <source>Create %ld budgets</source>
        <translation>
            <numerusform>Créer %ld budget</numerusform>
            <numerusform>Créer %ld budgets</numerusform>
        </translation>
    </message>
    <message>
        <source>Create 1 budget</source>
        <translation>Créer 1 budget</translation>
    </message>
    <message>
        <source>Delete the scenario “%@”?</source>
        <translation>Supprimer le scénario « %@ » ?</translation>
    </message>
    <message>
        <source>Due dates</source>
        <translation>Échéances</translation>
    </message>
    <message>
        <source>Each month</source>
        <translation>Chaque mois</translation>
    </message>
    <message>
        <source>Each one in its own currency, at the latest rate.</source>
        <translation>Chacun dans sa devise, au dernier taux.</translation>
    </message>
    <message>
        <source>Edit limit</source>
        <translation>Modifier la limite</translation>
    </message>
    <message>
        <source>Ending cash</source>
        <translation>Trésorerie de fin</translation>
    </message>
    <message>
        <source>Ending cash by month</source>
        <translation>Trésorerie de fin par mois</translation>
    </message>
    <message>
        <source>Everything else, averaged over</source>
        <translation>Tout le reste, moyenné sur</translation>
    </message>
    <message>
        <source>Everything is in %@.</source>
        <translation>Tout est en %@.</translation>
    </message>
    <message>
        <source>Expense account</source>
        <translation>Compte de charges</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Prévision</translation>
    </message>
    <message>
        <source>Forecast %@</source>
        <translation>Prévision %@</translation>
    </message>
    <message>
        <source>Grow all income by a percentage from a month on.</source>
        <translation>Augmente tous les revenus d’un pourcentage à partir d’un mois.</translation>
    </message>
    <message>
        <source>Half of it</source>
        <translation>La moitié</translation>
    </message>
    <message>
        <source>Hide empty lines</source>
        <translation>Masquer les lignes vides</translation>
    </message>
    <message>
        <source>Hide from the chart</source>
        <translation>Retirer du graphique</translation>
    </message>
    <message>
        <source>Hire someone</source>
        <translation>Embaucher quelqu’un</translation>
    </message>
    <message>
        <source>How much of what’s overdue to expect next month.</source>
        <translation>Quelle part de ce qui est en retard attendre le mois prochain.</translation>
    </message>
    <message>
        <source>Interest due</source>
        <translation>Intérêts dus</translation>
    </message>
    <message>
        <source>Invoices due</source>
        <translation>Factures clients dues</translation>
    </message>
    <message>
        <source>Laptop and setup</source>
        <translation>Ordinateur et installation</translation>
    </message>
    <message>
        <source>Last 6 months</source>
        <translation>6 derniers mois</translation>
    </message>
    <message>
        <source>Last month’s accuracy</source>
        <translation>Précision du mois dernier</translation>
    </message>
    <message>
        <source>Leave this change out</source>
        <translation>Exclure ce changement</translation>
    </message>
    <message>
        <source>Ledger</source>
        <translation>Grand livre</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Reste</translation>
    </message>
    <message>
        <source>Left unused</source>
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Lowest cash</source>
        <translation>Trésorerie la plus basse</translation>
    </message>
    <message>
        <source>Maturities</source>
        <translation>Échéances de placements</translation>
    </message>
    <message>
        <source>Months losing cash</source>
        <translation>Mois en perte de trésorerie</translation>
    </message>
    <message>
        <source>Near the limit · 80%+</source>
        <translation>Proche de la limite · 80 %+</translation>
    </message>
    <message>
        <source>Needs a month</source>
        <translation>Il faut un mois</translation>
    </message>
    <message>
        <source>Net cash flow</source>
        <translation>Flux de trésorerie net</translation>
    </message>
    <message numerus="yes">
        <source>Net cash flow · %ld mo</source>
        <translation>
            <numerusform>Flux de trésorerie net · %ld mois</numerusform>
            <numerusform>Flux de trésorerie net · %ld mois</numerusform>
        </translation>
    </message>
    <message>
        <source>Net cash flow · average</source>
        <translation>Flux de trésorerie net · moyenne</translation>
    </message>
    <message>
        <source>New budget</source>
        <translation>Nouveau budget</translation>
    </message>
    <message>
        <source>New expense</source>
        <translation>Nouvelle dépense</translation>
    </message>
    <message>
        <source>New hire</source>
        <translation>Nouvelle embauche</translation>
    </message>
    <message>
        <source>New income</source>
        <translation>Nouveau revenu</translation>
    </message>
    <message>
        <source>New scenario</source>
        <translation>Nouveau scénario</translation>
    </message>
    <message>
        <source>No changes are on, so this is the forecast as it is.</source>
        <translation>Aucun changement n’est activé : c’est la prévision telle quelle.</translation>
    </message>
    <message>
        <source>No changes yet. Add a hire, a client leaving or a price rise and see what it does to cash.</source>
        <translation>Aucun changement pour l’instant. Ajoutez une embauche, un client qui part ou une hausse de prix et voyez l’effet sur la trésorerie.</translation>
    </message>
    <message>
        <source>No month loses cash</source>
        <translation>Aucun mois ne perd de trésorerie</translation>
    </message>
    <message>
        <source>No scenarios yet.</source>
        <translation>Pas encore de scénario.</translation>
    </message>
    <message>
        <source>None of it</source>
        <translation>Rien</translation>
    </message>
    <message>
        <source>Nothing booked here in %@.</source>
        <translation>Rien de comptabilisé ici en %@.</translation>
    </message>
    <message>
        <source>Of the limit</source>
        <translation>De la limite</translation>
    </message>
    <message>
        <source>One at a time</source>
        <translation>Un par un</translation>
    </message>
    <message>
        <source>One-time · money in</source>
        <translation>Ponctuel · entrée</translation>
    </message>
    <message>
        <source>One-time · money out</source>
        <translation>Ponctuel · sortie</translation>
    </message>
    <message>
        <source>Open Recurring</source>
        <translation>Ouvrir Récurrents</translation>
    </message>
    <message>
        <source>Open Scenarios</source>
        <translation>Ouvrir Scénarios</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates</source>
        <translation>Factures et factures fournisseurs ouvertes à leurs échéances</translation>
    </message>
    <message>
        <source>Operating</source>
        <translation>Exploitation</translation>
    </message>
    <message>
        <source>Other currencies, at the latest rate</source>
        <translation>Autres devises, au dernier taux</translation>
    </message>
    <message>
        <source>Other money in</source>
        <translation>Autres entrées</translation>
    </message>
    <message>
        <source>Other spending</source>
        <translation>Autres dépenses</translation>
    </message>
    <message>
        <source>Over in %ld of 6 months</source>
        <translation>Dépassé %ld mois sur 6</translation>
    </message>
    <message>
        <source>Overview stops warning about this account. You can undo this from Activity.</source>
        <translation>La vue d’ensemble cesse d’alerter sur ce compte. Vous pouvez annuler depuis Activité.</translation>
    </message>
    <message>
        <source>Prices up 10%</source>
        <translation>Prix +10 %</translation>
    </message>
    <message>
        <source>Projected cash</source>
        <translation>Trésorerie prévue</translation>
    </message>
    <message>
        <source>Raise prices</source>
        <translation>Augmenter les prix</translation>
    </message>
    <message>
        <source>Raise prices 10%</source>
        <translation>Augmenter les prix de 10 %</translation>
    </message>
    <message>
        <source>Read-only. Try changes in</source>
        <translation>Lecture seule. Essayez des changements dans</translation>
    </message>
    <message>
        <source>Recurring income</source>
        <translation>Revenus récurrents</translation>
    </message>
    <message>
        <source>Recurring items, on their dates</source>
        <translation>Éléments récurrents, à leurs dates</translation>
    </message>
    <message>
        <source>Remove this budget?</source>
        <translation>Supprimer ce budget ?</translation>
    </message>
    <message>
        <source>Revenue growth · all income</source>
        <translation>Croissance du chiffre d’affaires · tous les produits</translation>
    </message>
    <message>
        <source>Scenario %ld</source>
        <translation>Scénario %ld</translation>
    </message>
    <message>
        <source>Scenarios</source>
        <translation>Scénarios</translation>
    </message>
    <message>
        <source>Set a limit</source>
        <translation>Fixer une limite</translation>
    </message>
    <message>
        <source>Set monthly limits from what you usually spend</source>
        <translation>Fixez des limites mensuelles d’après vos dépenses habituelles</translation>
    </message>
    <message>
        <source>Show on the chart</source>
        <translation>Afficher sur le graphique</translation>
    </message>
    <message>
        <source>Spending limit</source>
        <translation>Limite de dépenses</translation>
    </message>
    <message>
        <source>Spent</source>
        <translation>Dépensé</translation>
    </message>
    <message>
        <source>Start blank</source>
        <translation>Partir de zéro</translation>
    </message>
    <message>
        <source>Start with 1 change</source>
        <translation>Commencer avec 1 changement</translation>
    </message>
    <message>
        <source>Start with 2 changes</source>
        <translation>Commencer avec 2 changements</translation>
    </message>
    <message>
        <source>Stop a recurring income item from the month you choose.</source>
        <translation>Arrêtez un revenu récurrent à partir du mois choisi.</translation>
    </message>
    <message>
        <source>Stops</source>
        <translation>S’arrête</translation>
    </message>
    <message>
        <source>Suggested limit</source>
        <translation>Limite suggérée</translation>
    </message>
    <message>
        <source>Table</source>
        <translation>Tableau</translation>
    </message>
    <message>
        <source>The forecast is read-only. Try changes in Scenarios.</source>
        <translation>La prévision est en lecture seule. Essayez des changements dans Scénarios.</translation>
    </message>
    <message>
        <source>Today · %@</source>
        <translation>Aujourd’hui · %@</translation>
    </message>
    <message>
        <source>Try a what-if before you decide</source>
        <translation>Essayez un « et si » avant de décider</translation>
    </message>
    <message>
        <source>Up to 3 scenarios, each in its own colour.</source>
        <translation>Jusqu’à 3 scénarios, chacun dans sa couleur.</translation>
    </message>
    <message>
        <source>Updated %@</source>
        <translation>Mis à jour %@</translation>
    </message>
    <message>
        <source>Warn on Overview at 80% and 100%</source>
        <translation>Alerter dans la vue d’ensemble à 80 % et 100 %</translation>
    </message>
    <message>
        <source>We looked at the last 3 months of each expense account and rounded up. Pick the ones to watch; Overview warns you at 80% and 100%.</source>
        <translation>Nous avons examiné les 3 derniers mois de chaque compte de charges et arrondi au-dessus. Choisissez ceux à surveiller ; la vue d’ensemble vous alerte à 80 % et 100 %.</translation>
    </message>
    <message>
        <source>With %@</source>
        <translation>Avec %@</translation>
    </message>
    <message>
        <source>actual, then forecast</source>
        <translation>réel, puis prévision</translation>
    </message>
    <message>
        <source>all costs</source>
        <translation>tous les coûts</translation>
    </message>
    <message>
        <source>avg %@</source>
        <translation>moy. %@</translation>
    </message>
    <message>
        <source>billions</source>
        <translation>milliards</translation>
    </message>
    <message>
        <source>forecast %@</source>
        <translation>prévision %@</translation>
    </message>
    <message>
        <source>forecast %ld</source>
        <translation>prévision %ld</translation>
    </message>
    <message>
        <source>forecast vs actual</source>
        <translation>prévision vs réel</translation>
    </message>
    <message>
        <source>from %@ today</source>
        <translation>depuis %@ aujourd’hui</translation>
    </message>
    <message>
        <source>millions</source>
        <translation>millions</translation>
    </message>
    <message>
        <source>month closed</source>
        <translation>mois clôturé</translation>
    </message>
    <message>
        <source>nothing spent</source>
        <translation>rien dépensé</translation>
    </message>
    <message>
        <source>nothing spent %@–%@</source>
        <translation>rien dépensé %@–%@</translation>
    </message>
    <message>
        <source>of %@ limit</source>
        <translation>sur une limite de %@</translation>
    </message>
    <message>
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message>
        <source>on chart</source>
        <translation>sur le graphique</translation>
    </message>
    <message>
        <source>once</source>
        <translation>une fois</translation>
    </message>
    <message>
        <source>per month</source>
        <translation>par mois</translation>
    </message>
    <message>
        <source>same</source>
        <translation>identique</translation>
    </message>
    <message>
        <source>thousands</source>
        <translation>milliers</translation>
    </message>
    <message>
        <source>under their limit</source>
        <translation>sous leur limite</translation>
    </message>
    <message>
        <source>vs forecast</source>
        <translation>vs prévision</translation>
    </message>
    <message>
        <source>“What if Acme leaves in April and we hire one designer?”</source>
        <translation>« Et si Acme part en avril et que nous embauchons un designer ? »</translation>
    </message>
    <message>
        <source>Change costs by %</source>
        <translation>Modifier les coûts de %</translation>
    </message>
    <message>
        <source>Change income by %</source>
        <translation>Modifier les revenus de %</translation>
    </message>
    <message>
        <source>Lose a recurring item</source>
        <translation>Perdre un élément récurrent</translation>
    </message>
    <message>
        <source>New monthly expense</source>
        <translation>Nouvelle dépense mensuelle</translation>
    </message>
    <message>
        <source>New monthly income</source>
        <translation>Nouveau revenu mensuel</translation>
    </message>
    <message>
        <source>One-time item</source>
        <translation>Élément ponctuel</translation>
    </message>
    <message>
        <source>%@ with this limit</source>
        <translation>%@ avec cette limite</translation>
    </message>
    <message>
        <source>3-mo avg %@</source>
        <translation>moy. 3 mois %@</translation>
    </message>
    <message>
        <source>A monthly limit for one expense account.</source>
        <translation>Une limite mensuelle pour un compte de charges.</translation>
    </message>
    <message>
        <source>Add limit</source>
        <translation>Ajouter la limite</translation>
    </message>
    <message>
        <source>New limit</source>
        <translation>Nouvelle limite</translation>
    </message>
    <message>
        <source>Save limit</source>
        <translation>Enregistrer la limite</translation>
    </message>
    <message>
        <source>Spending in other currencies counts at that day’s rate.</source>
        <translation>Les dépenses dans d’autres devises comptent au taux du jour.</translation>
    </message>
    <message>
        <source>near</source>
        <translation>proche</translation>
    </message>
    <message>
        <source>over</source>
        <translation>dépassé</translation>
    </message>
    <message>
        <source>2 wk</source>
        <translation>2 sem</translation>
    </message>
    <message>
        <source>A client or retainer ends</source>
        <translation>Un client ou un forfait prend fin</translation>
    </message>
    <message>
        <source>A recurring item stops</source>
        <translation>Un élément récurrent s’arrête</translation>
    </message>
    <message>
        <source>A single payment in</source>
        <translation>Un seul paiement entrant</translation>
    </message>
    <message>
        <source>A single payment out</source>
        <translation>Un seul paiement sortant</translation>
    </message>
    <message>
        <source>Add a change</source>
        <translation>Ajouter un changement</translation>
    </message>
    <message>
        <source>All costs</source>
        <translation>Tous les coûts</translation>
    </message>
    <message>
        <source>Amount each month</source>
        <translation>Montant par mois</translation>
    </message>
    <message>
        <source>Applies to recurring costs and the recent average.</source>
        <translation>S’applique aux coûts récurrents et à la moyenne récente.</translation>
    </message>
    <message>
        <source>Applies to recurring income and the recent average.</source>
        <translation>S’applique aux revenus récurrents et à la moyenne récente.</translation>
    </message>
    <message>
        <source>Applies to that account’s recurring costs.</source>
        <translation>S’applique aux coûts récurrents de ce compte.</translation>
    </message>
    <message>
        <source>Cancel a subscription</source>
        <translation>Résilier un abonnement</translation>
    </message>
    <message>
        <source>Cash by %@</source>
        <translation>Trésorerie d’ici %@</translation>
    </message>
    <message>
        <source>Change by %</source>
        <translation>Modifier de %</translation>
    </message>
    <message>
        <source>Costs %@ from %@</source>
        <translation>Coûts %@ à partir de %@</translation>
    </message>
    <message>
        <source>Edit change</source>
        <translation>Modifier le changement</translation>
    </message>
    <message>
        <source>Grow or shrink all income</source>
        <translation>Augmenter ou réduire tous les revenus</translation>
    </message>
    <message>
        <source>Income %@ from %@</source>
        <translation>Revenus %@ à partir de %@</translation>
    </message>
    <message>
        <source>Monthly amount</source>
        <translation>Montant mensuel</translation>
    </message>
    <message>
        <source>Name (optional)</source>
        <translation>Nom (facultatif)</translation>
    </message>
    <message>
        <source>New cost each month</source>
        <translation>Nouveau coût chaque mois</translation>
    </message>
    <message>
        <source>New cost from %@</source>
        <translation>Nouveau coût à partir de %@</translation>
    </message>
    <message>
        <source>New income each month</source>
        <translation>Nouveau revenu chaque mois</translation>
    </message>
    <message>
        <source>New income from %@</source>
        <translation>Nouveau revenu à partir de %@</translation>
    </message>
    <message>
        <source>No %@ rate yet. Add one in Settings.</source>
        <translation>Pas encore de taux %@. Ajoutez-en un dans Réglages.</translation>
    </message>
    <message>
        <source>No recurring costs yet.</source>
        <translation>Pas encore de coût récurrent.</translation>
    </message>
    <message>
        <source>No recurring income yet.</source>
        <translation>Pas encore de revenu récurrent.</translation>
    </message>
    <message>
        <source>Not on one account</source>
        <translation>Pas sur un compte</translation>
    </message>
    <message>
        <source>Occurrences from this month on are removed.</source>
        <translation>Les occurrences à partir de ce mois sont retirées.</translation>
    </message>
    <message>
        <source>One-time</source>
        <translation>Ponctuel</translation>
    </message>
    <message>
        <source>One-time cost in %@</source>
        <translation>Coût ponctuel en %@</translation>
    </message>
    <message>
        <source>One-time income in %@</source>
        <translation>Revenu ponctuel en %@</translation>
    </message>
    <message>
        <source>Ongoing</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Part of “%@”. Your books don’t change.</source>
        <translation>Fait partie de « %@ ». Vos comptes ne changent pas.</translation>
    </message>
    <message>
        <source>Raise or cut costs</source>
        <translation>Augmenter ou réduire les coûts</translation>
    </message>
    <message>
        <source>Stop a recurring item</source>
        <translation>Arrêter un élément récurrent</translation>
    </message>
    <message>
        <source>Stops from</source>
        <translation>S’arrête à partir de</translation>
    </message>
    <message>
        <source>The scenario’s forecast changes. You can undo this from Activity.</source>
        <translation>La prévision du scénario change. Vous pouvez annuler depuis Activité.</translation>
    </message>
    <message>
        <source>Until</source>
        <translation>Jusqu’à</translation>
    </message>
    <message>
        <source>Which costs</source>
        <translation>Quels coûts</translation>
    </message>
    <message>
        <source>Which item stops</source>
        <translation>Quel élément s’arrête</translation>
    </message>
    <message>
        <source>qtr</source>
        <translation>trim.</translation>
    </message>
    <message>
        <source>wk</source>
        <translation>sem</translation>
    </message>
    <message>
        <source>yr</source>
        <translation>an</translation>
    </message>
    <message>
        <source>≈ %@ at today’s rate</source>
        <translation>≈ %@ au taux du jour</translation>
    </message>
    <message>
        <source>Show every budget</source>
        <translation>Afficher tous les budgets</translation>
    </message>
    <message>
        <source>Show only these</source>
        <translation>Afficher seulement ceux-ci</translation>
    </message>
    <message>
        <source>%@ isn’t closed yet.</source>
        <translation>%@ n’est pas encore clôturé.</translation>
    </message>
    <message>
        <source>%@ · from Business profile</source>
        <translation>%@ · depuis le profil de l’entreprise</translation>
    </message>
    <message>
        <source>AI analysis</source>
        <translation>Analyse IA</translation>
    </message>
    <message>
        <source>AI commentary</source>
        <translation>Commentaire IA</translation>
    </message>
    <message>
        <source>Accounts with nothing in the period are left out.</source>
        <translation>Les comptes sans mouvement sur la période sont omis.</translation>
    </message>
    <message>
        <source>Adds the Change and % columns</source>
        <translation>Ajoute les colonnes Écart et %</translation>
    </message>
    <message>
        <source>Adds the Change column</source>
        <translation>Ajoute la colonne Écart</translation>
    </message>
    <message>
        <source>At least 6 characters</source>
        <translation>Au moins 6 caractères</translation>
    </message>
    <message>
        <source>Books are closed through %@; figures after that date can still change.</source>
        <translation>Les comptes sont clôturés jusqu’au %@ ; les chiffres postérieurs peuvent encore changer.</translation>
    </message>
    <message>
        <source>Branded, ready to share</source>
        <translation>À vos couleurs, prêt à partager</translation>
    </message>
    <message numerus="yes">
        <source>CSV · %ld rows</source>
        <translation>
            <numerusform>CSV · %ld ligne</numerusform>
            <numerusform>CSV · %ld lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>CSV · every account shown</source>
        <translation>CSV · chaque compte affiché</translation>
    </message>
    <message>
        <source>Comma-separated text</source>
        <translation>Texte séparé par des virgules</translation>
    </message>
    <message>
        <source>Comparison with %@</source>
        <translation>Comparaison avec %@</translation>
    </message>
    <message>
        <source>Every line, as on screen</source>
        <translation>Chaque ligne, comme à l’écran</translation>
    </message>
    <message>
        <source>Every taxed line</source>
        <translation>Chaque ligne taxée</translation>
    </message>
    <message>
        <source>Export %@</source>
        <translation>Exporter %@</translation>
    </message>
    <message>
        <source>Export CSV</source>
        <translation>Exporter en CSV</translation>
    </message>
    <message>
        <source>Export CSV…</source>
        <translation>Exporter en CSV…</translation>
    </message>
    <message>
        <source>Export PDF…</source>
        <translation>Exporter en PDF…</translation>
    </message>
    <message>
        <source>Fiscal years %@ – %@</source>
        <translation>Exercices %@ – %@</translation>
    </message>
    <message>
        <source>For spreadsheets and your accountant</source>
        <translation>Pour les tableurs et votre comptable</translation>
    </message>
    <message>
        <source>For the %@ months ended %@</source>
        <translation>Pour les %@ mois clos le %@</translation>
    </message>
    <message>
        <source>For the month ended %@</source>
        <translation>Pour le mois clos le %@</translation>
    </message>
    <message>
        <source>For the period from %@ to %@</source>
        <translation>Pour la période du %@ au %@</translation>
    </message>
    <message>
        <source>For the quarter ended %@</source>
        <translation>Pour le trimestre clos le %@</translation>
    </message>
    <message>
        <source>For the year ended %@</source>
        <translation>Pour l’exercice clos le %@</translation>
    </message>
    <message>
        <source>Landscape [paper]</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Logo and company details</source>
        <translation>Logo et coordonnées de l’entreprise</translation>
    </message>
    <message>
        <source>Matches the figures</source>
        <translation>Conforme aux chiffres</translation>
    </message>
    <message>
        <source>Not audited.</source>
        <translation>Non audité.</translation>
    </message>
    <message>
        <source>One PDF with a cover, the statements and their checks, for your accountant, investors or bank.</source>
        <translation>Un seul PDF avec une couverture, les états et leurs contrôles, pour votre comptable, vos investisseurs ou votre banque.</translation>
    </message>
    <message>
        <source>Open · figures can change</source>
        <translation>Ouvert · les chiffres peuvent changer</translation>
    </message>
    <message>
        <source>Page %@ of %@</source>
        <translation>Page %@ sur %@</translation>
    </message>
    <message>
        <source>Portrait [paper]</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Prepared from %@’s books in Kelvo.</source>
        <translation>Établi à partir des comptes de %@ dans Kelvo.</translation>
    </message>
    <message>
        <source>Quotes %@</source>
        <translation>Cite %@</translation>
    </message>
    <message>
        <source>The PDF is marked “Open · figures can change”.</source>
        <translation>Le PDF porte la mention « Ouvert · les chiffres peuvent changer ».</translation>
    </message>
    <message>
        <source>The return on your letterhead</source>
        <translation>La déclaration sur votre papier à en-tête</translation>
    </message>
    <message>
        <source>The same figures and cards you see on the page, for %@.</source>
        <translation>Les mêmes chiffres et cartes que sur la page, pour %@.</translation>
    </message>
    <message>
        <source>These lines can still change.</source>
        <translation>Ces lignes peuvent encore changer.</translation>
    </message>
    <message>
        <source>This export isn’t available in this version yet.</source>
        <translation>Cet export n’est pas encore disponible dans cette version.</translation>
    </message>
    <message>
        <source>Written with AI on %@</source>
        <translation>Rédigé avec l’IA le %@</translation>
    </message>
    <message>
        <source>Written with AI on %@ · reviewed by %@</source>
        <translation>Rédigé avec l’IA le %@ · relu par %@</translation>
    </message>
    <message>
        <source>Your letterhead, landscape</source>
        <translation>Votre en-tête, en paysage</translation>
    </message>
    <message>
        <source>Your letterhead, portrait</source>
        <translation>Votre en-tête, en portrait</translation>
    </message>
    <message>
        <source>generated %@ with Kelvo</source>
        <translation>généré le %@ avec Kelvo</translation>
    </message>
    <message>
        <source>hidden in the panel</source>
        <translation>masqué dans le panneau</translation>
    </message>
    <message>
        <source>tax return</source>
        <translation>déclaration fiscale</translation>
    </message>
    <message>
        <source>— %@ is before these books start (%@).</source>
        <translation>— %@ est antérieur au début de cette comptabilité (%@).</translation>
    </message>
    <message>
        <source>%@ against %@</source>
        <translation>%@ par rapport à %@</translation>
    </message>
    <message>
        <source>%@ at a glance</source>
        <translation>%@ en un coup d’œil</translation>
    </message>
    <message>
        <source>%@ figures may still change.</source>
        <translation>Les chiffres de %@ peuvent encore changer.</translation>
    </message>
    <message>
        <source>%@ of %@ passed</source>
        <translation>%@ sur %@ réussis</translation>
    </message>
    <message>
        <source>%@ of 3 statements have one · the others go without</source>
        <translation>%@ états sur 3 en ont un · les autres sans</translation>
    </message>
    <message>
        <source>%@ of income</source>
        <translation>%@ des produits</translation>
    </message>
    <message>
        <source>Analytics summary</source>
        <translation>Synthèse des analyses</translation>
    </message>
    <message>
        <source>Books are closed through %@, so every figure in this pack is final.</source>
        <translation>Les comptes sont clôturés jusqu’au %@ : tous les chiffres de ce dossier sont définitifs.</translation>
    </message>
    <message>
        <source>Books are closed through %@; %@ figures may still change.</source>
        <translation>Les comptes sont clôturés jusqu’au %@ ; les chiffres de %@ peuvent encore changer.</translation>
    </message>
    <message>
        <source>Cash forecast</source>
        <translation>Prévision de trésorerie</translation>
    </message>
    <message>
        <source>Checks [pack]</source>
        <translation>Contrôles</translation>
    </message>
    <message>
        <source>Compare with the month before</source>
        <translation>Comparer avec le mois précédent</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Sommaire</translation>
    </message>
    <message>
        <source>Cover with key figures</source>
        <translation>Couverture avec chiffres clés</translation>
    </message>
    <message>
        <source>Every page is marked “Open · figures can change”.</source>
        <translation>Chaque page porte la mention « Ouvert · les chiffres peuvent changer ».</translation>
    </message>
    <message>
        <source>Export pack…</source>
        <translation>Exporter le dossier…</translation>
    </message>
    <message>
        <source>Extras [pack]</source>
        <translation>Compléments</translation>
    </message>
    <message>
        <source>Statements [pack]</source>
        <translation>États financiers</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Income, expenses, net income and the checks</source>
        <translation>Produits, charges, résultat net et contrôles</translation>
    </message>
    <message>
        <source>None yet: analyse the month’s reports first</source>
        <translation>Aucun pour l’instant : analysez d’abord les rapports du mois</translation>
    </message>
    <message>
        <source>One page, the cards from Analytics</source>
        <translation>Une page, les cartes d’Analyses</translation>
    </message>
    <message>
        <source>One page, the next 12 months from Planner</source>
        <translation>Une page, les 12 prochains mois du Planificateur</translation>
    </message>
    <message>
        <source>The pack’s statements show %@ beside %@, with Change</source>
        <translation>Les états du dossier montrent %@ à côté de %@, avec l’écart</translation>
    </message>
    <message>
        <source>This report</source>
        <translation>Ce rapport</translation>
    </message>
    <message>
        <source>a loss</source>
        <translation>une perte</translation>
    </message>
    <message>
        <source>prepared %@</source>
        <translation>établi le %@</translation>
    </message>
    <message>
        <source>PDF + CSV · 2 files</source>
        <translation>PDF + CSV · 2 fichiers</translation>
    </message>
    <message>
        <source>Same name, one file each, as Taxes saves today</source>
        <translation>Même nom, un fichier chacun, comme Taxes l’enregistre aujourd’hui</translation>
    </message>
    <message>
        <source>Tax lines as a CSV next to the PDF</source>
        <translation>Lignes de taxe en CSV à côté du PDF</translation>
    </message>
    <message>
        <source>%@ forecast vs actual</source>
        <translation>%@ prévision vs réel</translation>
    </message>
    <message>
        <source>%@ in 6 months</source>
        <translation>%@ dans 6 mois</translation>
    </message>
    <message>
        <source>A forecast from the books as they are today, not a promise. Not audited.</source>
        <translation>Une prévision établie à partir des comptes tels qu’ils sont aujourd’hui, pas une promesse. Non audité.</translation>
    </message>
    <message>
        <source>Changes in this scenario</source>
        <translation>Changements de ce scénario</translation>
    </message>
    <message>
        <source>Everything else at the recent 3-month average.</source>
        <translation>Tout le reste à la moyenne des 3 derniers mois.</translation>
    </message>
    <message>
        <source>How it’s built</source>
        <translation>Comment elle est construite</translation>
    </message>
    <message>
        <source>Net cash flow · next 6 mo</source>
        <translation>Flux net · 6 prochains mois</translation>
    </message>
    <message>
        <source>Open invoices and bills on their due dates; overdue ones in the first month.</source>
        <translation>Factures et factures fournisseurs ouvertes à leur échéance ; celles en retard le premier mois.</translation>
    </message>
    <message>
        <source>Other currencies at the latest rate you entered.</source>
        <translation>Autres devises au dernier taux saisi.</translation>
    </message>
    <message>
        <source>Recurring items on their dates.</source>
        <translation>Éléments récurrents à leurs dates.</translation>
    </message>
    <message>
        <source>Scenario · %@</source>
        <translation>Scénario · %@</translation>
    </message>
    <message>
        <source>Six months</source>
        <translation>Six mois</translation>
    </message>
    <message>
        <source>avg %@ / mo</source>
        <translation>moy. %@ / mois</translation>
    </message>
    <message>
        <source>built from recurring items, due dates and recent averages</source>
        <translation>établie à partir des éléments récurrents, des échéances et des moyennes récentes</translation>
    </message>
    <message>
        <source>Next six months</source>
        <translation>Six prochains mois</translation>
    </message>
    <message>
        <source>%@ is still open · figures may change</source>
        <translation>%@ est encore ouvert · les chiffres peuvent changer</translation>
    </message>
    <message>
        <source>Net income change</source>
        <translation>Variation du résultat net</translation>
    </message>
    <message>
        <source>Operating cost · %@</source>
        <translation>Charges d’exploitation · %@</translation>
    </message>
    <message>
        <source>Recurring share</source>
        <translation>Part récurrente</translation>
    </message>
    <message>
        <source>What moved · %@ vs %@</source>
        <translation>Ce qui a bougé · %@ vs %@</translation>
    </message>
    <message>
        <source>%@, as on the page</source>
        <translation>%@, comme sur la page</translation>
    </message>
    <message>
        <source>%ld of %ld cards</source>
        <translation>%ld cartes sur %ld</translation>
    </message>
    <message>
        <source>CSV · one row per month</source>
        <translation>CSV · une ligne par mois</translation>
    </message>
    <message>
        <source>Ending cash for the next 12 months, and how it’s built.</source>
        <translation>La trésorerie finale des 12 prochains mois, et comment elle est construite.</translation>
    </message>
    <message>
        <source>Month by month, for spreadsheets</source>
        <translation>Mois par mois, pour les tableurs</translation>
    </message>
    <message>
        <source>Trend figures</source>
        <translation>Chiffres de tendance</translation>
    </message>
    <message>
        <source>1 year</source>
        <translation>1 an</translation>
    </message>
    <message>
        <source>30 days</source>
        <translation>30 jours</translation>
    </message>
    <message>
        <source>90 days</source>
        <translation>90 jours</translation>
    </message>
    <message>
        <source>Add payment details</source>
        <translation>Ajouter des coordonnées de paiement</translation>
    </message>
    <message>
        <source>Agents can read and work in any workspace in your list by name, not only the open one.</source>
        <translation>Les agents peuvent lire et travailler dans n’importe quel espace de travail de votre liste par son nom, pas seulement celui qui est ouvert.</translation>
    </message>
    <message>
        <source>All in my list</source>
        <translation>Tous ceux de ma liste</translation>
    </message>
    <message>
        <source>All · %ld</source>
        <translation>Tous · %ld</translation>
    </message>
    <message>
        <source>Any currency</source>
        <translation>Toute devise</translation>
    </message>
    <message>
        <source>App icon · square</source>
        <translation>Icône de l’app · carrée</translation>
    </message>
    <message>
        <source>As the bank has it</source>
        <translation>Tel qu’enregistré à la banque</translation>
    </message>
    <message>
        <source>Brand name</source>
        <translation>Nom de la marque</translation>
    </message>
    <message>
        <source>Change in Numbering</source>
        <translation>Modifier dans Numérotation</translation>
    </message>
    <message>
        <source>Changes save as you type, and can be undone with Ctrl+Z or in Activity.</source>
        <translation>Les modifications sont enregistrées à la saisie et peuvent être annulées avec Ctrl+Z ou dans Activité.</translation>
    </message>
    <message>
        <source>Chat history</source>
        <translation>Historique des discussions</translation>
    </message>
    <message>
        <source>Chats in Kelvo, whichever model you used.</source>
        <translation>Les discussions dans Kelvo, quel que soit le modèle utilisé.</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Clear chat history?</source>
        <translation>Effacer l’historique des discussions ?</translation>
    </message>
    <message>
        <source>Clear history…</source>
        <translation>Effacer l’historique…</translation>
    </message>
    <message>
        <source>Contact details</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Create workspaces</source>
        <translation>Créer des espaces de travail</translation>
    </message>
    <message>
        <source>Customers can have their own.</source>
        <translation>Les clients peuvent avoir la leur.</translation>
    </message>
    <message>
        <source>Danger zone</source>
        <translation>Zone de danger</translation>
    </message>
    <message>
        <source>Design</source>
        <translation>Présentation</translation>
    </message>
    <message>
        <source>Design, colour, logo, layout and titles are in Invoice design, with a live preview.</source>
        <translation>Le style, la couleur, le logo, la mise en page et les titres se trouvent dans Présentation des factures, avec un aperçu en direct.</translation>
    </message>
    <message>
        <source>Each workspace keeps its own permissions below. An answer always says which books it used.</source>
        <translation>Chaque espace de travail garde ses propres autorisations ci-dessous. Une réponse indique toujours quels livres elle a utilisés.</translation>
    </message>
    <message>
        <source>Essential · %ld</source>
        <translation>Essentiels · %ld</translation>
    </message>
    <message>
        <source>Every chat about these books is deleted from this computer. Your books don’t change.</source>
        <translation>Toutes les discussions sur ces livres sont supprimées de cet ordinateur. Vos livres ne changent pas.</translation>
    </message>
    <message>
        <source>For these books: %@</source>
        <translation>Pour ces livres : %@</translation>
    </message>
    <message>
        <source>Forget these books in the workspace switcher. The file stays where it is; open it again any time.</source>
        <translation>Oublie ces livres dans le sélecteur d’espaces de travail. Le fichier reste où il est ; rouvrez-le quand vous voulez.</translation>
    </message>
    <message>
        <source>Identity</source>
        <translation>Identité</translation>
    </message>
    <message>
        <source>Invoice numbers: %@ next</source>
        <translation>Numéros de facture : prochain %@</translation>
    </message>
    <message>
        <source>Keep chat history</source>
        <translation>Conserver l’historique des discussions</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Lets an agent set up new books, e.g. for a side project. It can never delete one.</source>
        <translation>Permet à un agent de créer de nouveaux livres, par ex. pour un projet annexe. Il ne peut jamais en supprimer.</translation>
    </message>
    <message>
        <source>Logo &amp; app icon</source>
        <translation>Logo et icône de l’app</translation>
    </message>
    <message>
        <source>Logo · any shape</source>
        <translation>Logo · toute forme</translation>
    </message>
    <message>
        <source>Nothing else prints yet.</source>
        <translation>Rien d’autre n’est encore imprimé.</translation>
    </message>
    <message>
        <source>Off keeps them in your books but leaves them off invoices and statements from your main brand. Most countries expect them on invoices that charge tax.</source>
        <translation>Désactivé, ils restent dans vos livres mais n’apparaissent pas sur les factures et relevés de votre marque principale. La plupart des pays les exigent sur les factures avec taxe.</translation>
    </message>
    <message>
        <source>Only the open one</source>
        <translation>Seulement celui ouvert</translation>
    </message>
    <message>
        <source>Open Invoice design</source>
        <translation>Ouvrir Présentation des factures</translation>
    </message>
    <message>
        <source>Optional. Printed beside the tax ID when your country requires it.</source>
        <translation>Facultatif. Imprimé à côté du numéro fiscal lorsque votre pays l’exige.</translation>
    </message>
    <message>
        <source>Payment details</source>
        <translation>Coordonnées de paiement</translation>
    </message>
    <message>
        <source>Printed line by line, as you type it.</source>
        <translation>Imprimée ligne par ligne, telle que vous la saisissez.</translation>
    </message>
    <message>
        <source>Printed on every invoice from your main brand, beside the customer or in the footer. Leave out what you don’t want to show.</source>
        <translation>Imprimées sur chaque facture de votre marque principale, à côté du client ou en pied de page. Laissez vide ce que vous ne voulez pas afficher.</translation>
    </message>
    <message>
        <source>Printed on invoices as</source>
        <translation>Imprimé sur les factures ainsi</translation>
    </message>
    <message>
        <source>Printed on unpaid invoices in that currency, and left off once they’re paid.</source>
        <translation>Imprimées sur les factures impayées dans cette devise, et retirées une fois payées.</translation>
    </message>
    <message>
        <source>Prints as</source>
        <translation>S’imprime ainsi</translation>
    </message>
    <message>
        <source>Puts the .kelvo file (and, if you choose, its backups) in the Trash. You can put it back from the file manager until you empty the Trash.</source>
        <translation>Place le fichier .kelvo (et, si vous le souhaitez, ses sauvegardes) dans la corbeille. Vous pouvez le restaurer depuis le gestionnaire de fichiers tant que la corbeille n’est pas vidée.</translation>
    </message>
    <message>
        <source>Reach other workspaces</source>
        <translation>Accéder aux autres espaces de travail</translation>
    </message>
    <message>
        <source>Show the tax ID and registration number on invoices</source>
        <translation>Afficher le numéro fiscal et le numéro d’immatriculation sur les factures</translation>
    </message>
    <message>
        <source>Some AI apps work better with fewer tools. Essential keeps the everyday ones; the rest still work when asked for by name.</source>
        <translation>Certaines apps d’IA fonctionnent mieux avec moins d’outils. Essentiels garde ceux du quotidien ; les autres fonctionnent toujours quand on les demande par leur nom.</translation>
    </message>
    <message>
        <source>Stored on this computer with each set of books, not in the books file.</source>
        <translation>Enregistré sur cet ordinateur avec chaque jeu de livres, pas dans le fichier des livres.</translation>
    </message>
    <message>
        <source>Street, city, postcode, country</source>
        <translation>Rue, ville, code postal, pays</translation>
    </message>
    <message>
        <source>The company behind every brand. Each brand chooses whether its invoices show these numbers.</source>
        <translation>La société derrière chaque marque. Chaque marque choisit si ses factures affichent ces numéros.</translation>
    </message>
    <message>
        <source>Tools agents see</source>
        <translation>Outils visibles par les agents</translation>
    </message>
    <message>
        <source>Until I clear it</source>
        <translation>Jusqu’à ce que je l’efface</translation>
    </message>
    <message>
        <source>Used on invoices in %@</source>
        <translation>Utilisé sur les factures en %@</translation>
    </message>
    <message>
        <source>Used when a currency has no block of its own</source>
        <translation>Utilisé quand une devise n’a pas de bloc propre</translation>
    </message>
    <message>
        <source>Who these books belong to, and your main brand: shown in the sidebar and on invoices, statements and reports.</source>
        <translation>À qui appartiennent ces livres, et votre marque principale : affichée dans la barre latérale et sur les factures, relevés et rapports.</translation>
    </message>
    <message>
        <source>Your logo prints on invoices, statements and reports as it is, any shape. The app icon is the small square in the sidebar and switcher.</source>
        <translation>Votre logo s’imprime tel quel sur les factures, relevés et rapports, quelle que soit sa forme. L’icône de l’app est le petit carré de la barre latérale et du sélecteur.</translation>
    </message>
    <message>
        <source>e.g. +62 21 555 0123</source>
        <translation>p. ex. +33 1 23 45 67 89</translation>
    </message>
    <message>
        <source>e.g. 123 456 7890</source>
        <translation>p. ex. FR76 3000 6000 0112 3456 7890 189</translation>
    </message>
    <message>
        <source>e.g. BCA, Mercury, DBS</source>
        <translation>p. ex. BNP Paribas, Crédit Agricole, Qonto</translation>
    </message>
    <message>
        <source>e.g. NIB, company number</source>
        <translation>p. ex. SIREN, RCS</translation>
    </message>
    <message>
        <source>e.g. NPWP, VAT or EIN</source>
        <translation>p. ex. n° de TVA intracommunautaire</translation>
    </message>
    <message>
        <source>e.g. Put the invoice number in the transfer note</source>
        <translation>p. ex. Indiquez le numéro de facture dans le libellé du virement</translation>
    </message>
    <message>
        <source>e.g. Harbour Design</source>
        <translation>p. ex. Atelier du Port</translation>
    </message>
    <message>
        <source>e.g. Harbour Design Ltd.</source>
        <translation>p. ex. Atelier du Port SARL</translation>
    </message>
    <message>
        <source>e.g. billing@example.com</source>
        <translation>p. ex. billing@example.com</translation>
    </message>
    <message>
        <source>e.g. example.com</source>
        <translation>p. ex. example.com</translation>
    </message>
    <message>
        <source>%@ a year</source>
        <translation>%@ par an</translation>
    </message>
    <message>
        <source>%@ for %@</source>
        <translation>%@ pour %@</translation>
    </message>
    <message>
        <source>%@ interest so far</source>
        <translation>%@ d’intérêts à ce jour</translation>
    </message>
    <message>
        <source>%@ on %@ cost</source>
        <translation>%@ sur %@ de coût</translation>
    </message>
    <message>
        <source>%@ per %@</source>
        <translation>%@ par %@</translation>
    </message>
    <message>
        <source>%@ rate · Settings › Currencies</source>
        <translation>Taux du %@ · Réglages › Devises</translation>
    </message>
    <message>
        <source>%@ reinvested · %@</source>
        <translation>%@ réinvesti · %@</translation>
    </message>
    <message>
        <source>%@-for-1 split</source>
        <translation>Division %@ pour 1</translation>
    </message>
    <message numerus="yes">
        <source>%ld days old</source>
        <translation>
            <numerusform>vieux de %ld jour</numerusform>
            <numerusform>vieux de %ld jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings are sold out, so the list hides them.</source>
        <translation>
            <numerusform>%ld position est entièrement vendue, la liste la masque donc.</numerusform>
            <numerusform>%ld positions sont entièrement vendues, la liste les masque donc.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld holdings have no trades yet, so the list hides them.</source>
        <translation>
            <numerusform>%ld position n’a encore aucune opération, la liste la masque donc.</numerusform>
            <numerusform>%ld positions n’ont encore aucune opération, la liste les masque donc.</numerusform>
        </translation>
    </message>
    <message>
        <source>%ld of %ld months</source>
        <translation>%ld mois sur %ld</translation>
    </message>
    <message>
        <source>%ld sold out and %ld with no trades yet, so the list hides them.</source>
        <translation>%ld entièrement vendus et %ld sans opération, la liste les masque donc.</translation>
    </message>
    <message>
        <source>1-for-%@ reverse split</source>
        <translation>Regroupement 1 pour %@</translation>
    </message>
    <message>
        <source>Add a valuation…</source>
        <translation>Ajouter une évaluation…</translation>
    </message>
    <message>
        <source>Add something you own (shares, a fund, a bond, a deposit, gold, crypto or property), then record the buy or the amount you already hold. Or import a file from your broker.</source>
        <translation>Ajoutez ce que vous possédez (actions, fonds, obligation, dépôt, or, crypto ou bien immobilier), puis saisissez l’achat ou ce que vous détenez déjà. Ou importez un fichier de votre courtier.</translation>
    </message>
    <message>
        <source>All %ld in Transactions</source>
        <translation>Les %ld dans Opérations</translation>
    </message>
    <message>
        <source>Already held at the start: %@</source>
        <translation>Déjà détenu au départ : %@</translation>
    </message>
    <message>
        <source>Already held at the start…</source>
        <translation>Déjà détenu au départ…</translation>
    </message>
    <message>
        <source>Already held…</source>
        <translation>Déjà détenu…</translation>
    </message>
    <message>
        <source>At cost</source>
        <translation>Au coût</translation>
    </message>
    <message>
        <source>Average of what you paid</source>
        <translation>Moyenne de ce que vous avez payé</translation>
    </message>
    <message>
        <source>Bonds &amp; notes</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>Bought</source>
        <translation>Acheté</translation>
    </message>
    <message>
        <source>Bought %@ at %@</source>
        <translation>%@ acheté à %@</translation>
    </message>
    <message>
        <source>Cost method</source>
        <translation>Méthode de coût</translation>
    </message>
    <message>
        <source>Cost · no price to update</source>
        <translation>Coût · aucun prix à mettre à jour</translation>
    </message>
    <message>
        <source>Couldn’t delete the trade</source>
        <translation>Impossible de supprimer l’opération</translation>
    </message>
    <message>
        <source>Couldn’t remove the name</source>
        <translation>Impossible de retirer le nom</translation>
    </message>
    <message>
        <source>Coupon</source>
        <translation>Coupon</translation>
    </message>
    <message>
        <source>Crypto</source>
        <translation>Crypto</translation>
    </message>
    <message>
        <source>Delete this trade?</source>
        <translation>Supprimer cette opération ?</translation>
    </message>
    <message>
        <source>Delete trade</source>
        <translation>Supprimer l’opération</translation>
    </message>
    <message>
        <source>Deposit placed</source>
        <translation>Dépôt effectué</translation>
    </message>
    <message>
        <source>Dividend</source>
        <translation>Dividende</translation>
    </message>
    <message>
        <source>Dividends, coupons, interest, staking</source>
        <translation>Dividendes, coupons, intérêts, staking</translation>
    </message>
    <message>
        <source>Edit holding</source>
        <translation>Modifier la position</translation>
    </message>
    <message>
        <source>Edit holding…</source>
        <translation>Modifier la position…</translation>
    </message>
    <message>
        <source>Edit trade</source>
        <translation>Modifier l’opération</translation>
    </message>
    <message>
        <source>Everything is sold</source>
        <translation>Tout est vendu</translation>
    </message>
    <message>
        <source>Face value</source>
        <translation>Valeur nominale</translation>
    </message>
    <message>
        <source>From what you sold</source>
        <translation>De ce que vous avez vendu</translation>
    </message>
    <message>
        <source>Funds</source>
        <translation>Fonds</translation>
    </message>
    <message>
        <source>Gold &amp; metals</source>
        <translation>Or et métaux</translation>
    </message>
    <message>
        <source>Group by</source>
        <translation>Grouper par</translation>
    </message>
    <message>
        <source>Import trades…</source>
        <translation>Importer des opérations…</translation>
    </message>
    <message>
        <source>In Transactions</source>
        <translation>Dans Opérations</translation>
    </message>
    <message>
        <source>Income · %@</source>
        <translation>Revenus · %@</translation>
    </message>
    <message>
        <source>Interest</source>
        <translation>Intérêts</translation>
    </message>
    <message>
        <source>Investment settings…</source>
        <translation>Réglages des placements…</translation>
    </message>
    <message>
        <source>Its %ld holdings stay, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>Ses %ld positions restent, sans rien dans %@. Rien ne change dans la comptabilité, et vous pouvez l’annuler dans Activité.</translation>
    </message>
    <message>
        <source>Its entry goes too, and later sales of this holding are posted again with the new cost. You can undo this in Activity.</source>
        <translation>Son écriture est supprimée aussi, et les ventes ultérieures de cette position sont recomptabilisées avec le nouveau coût. Vous pouvez l’annuler dans Activité.</translation>
    </message>
    <message>
        <source>Its holding stays, with nothing in %@. Nothing in the books changes, and you can undo it in Activity.</source>
        <translation>Sa position reste, sans rien dans %@. Rien ne change dans la comptabilité, et vous pouvez l’annuler dans Activité.</translation>
    </message>
    <message>
        <source>Last price</source>
        <translation>Dernier prix</translation>
    </message>
    <message numerus="yes">
        <source>List · %ld holdings</source>
        <translation>
            <numerusform>Liste · %ld position</numerusform>
            <numerusform>Liste · %ld positions</numerusform>
        </translation>
    </message>
    <message>
        <source>List · 1 holding</source>
        <translation>Liste · 1 position</translation>
    </message>
    <message>
        <source>Market value</source>
        <translation>Valeur de marché</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end</source>
        <translation>Valeur de marché · réévaluée à chaque fin de mois</translation>
    </message>
    <message>
        <source>Market value · revalued at each month end, price and rate</source>
        <translation>Valeur de marché · réévaluée à chaque fin de mois, prix et taux</translation>
    </message>
    <message>
        <source>Matures</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Matures %@</source>
        <translation>Échéance le %@</translation>
    </message>
    <message>
        <source>New holding here…</source>
        <translation>Nouvelle position ici…</translation>
    </message>
    <message>
        <source>New holding…</source>
        <translation>Nouvelle position…</translation>
    </message>
    <message>
        <source>Next coupon</source>
        <translation>Prochain coupon</translation>
    </message>
    <message>
        <source>No investments yet</source>
        <translation>Aucun placement pour l’instant</translation>
    </message>
    <message>
        <source>No trades yet</source>
        <translation>Aucune opération</translation>
    </message>
    <message>
        <source>No trades yet, so it isn’t in any total</source>
        <translation>Aucune opération, donc absent de tous les totaux</translation>
    </message>
    <message>
        <source>Only %@</source>
        <translation>Seulement %@</translation>
    </message>
    <message>
        <source>Open entry %@</source>
        <translation>Ouvrir l’écriture %@</translation>
    </message>
    <message>
        <source>Other income</source>
        <translation>Autres produits</translation>
    </message>
    <message numerus="yes">
        <source>Price %ld days old</source>
        <translation>
            <numerusform>Prix vieux de %ld jour</numerusform>
            <numerusform>Prix vieux de %ld jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Principal</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Real estate</source>
        <translation>Immobilier</translation>
    </message>
    <message>
        <source>Realized gain</source>
        <translation>Plus-value réalisée</translation>
    </message>
    <message>
        <source>Realized loss</source>
        <translation>Moins-value réalisée</translation>
    </message>
    <message>
        <source>Record a split…</source>
        <translation>Saisir une division…</translation>
    </message>
    <message>
        <source>Record buy</source>
        <translation>Saisir l’achat</translation>
    </message>
    <message>
        <source>Record the buy, or the amount you already held when you started the books.</source>
        <translation>Saisissez l’achat, ou ce que vous déteniez déjà au début de la comptabilité.</translation>
    </message>
    <message>
        <source>Remove name</source>
        <translation>Retirer le nom</translation>
    </message>
    <message>
        <source>Remove name…</source>
        <translation>Retirer le nom…</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Renommer…</translation>
    </message>
    <message>
        <source>Rent</source>
        <translation>Loyer</translation>
    </message>
    <message>
        <source>Show every holding</source>
        <translation>Afficher toutes les positions</translation>
    </message>
    <message>
        <source>Show sold</source>
        <translation>Afficher les vendus</translation>
    </message>
    <message>
        <source>Sold</source>
        <translation>Vendu</translation>
    </message>
    <message>
        <source>Sold out on %@. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Entièrement vendu le %@. Il reste ici pour son historique tant que « Afficher les vendus » est activé ; Archiver le masque définitivement.</translation>
    </message>
    <message>
        <source>Sold out. It stays here for its history while Show sold is on; Archive hides it for good.</source>
        <translation>Entièrement vendu. Il reste ici pour son historique tant que « Afficher les vendus » est activé ; Archiver le masque définitivement.</translation>
    </message>
    <message>
        <source>Sold-out holdings and holdings with no trades yet</source>
        <translation>Positions entièrement vendues et positions sans opération</translation>
    </message>
    <message>
        <source>Staking reward</source>
        <translation>Récompense de staking</translation>
    </message>
    <message>
        <source>Stocks &amp; ETFs</source>
        <translation>Actions et ETF</translation>
    </message>
    <message>
        <source>Term deposits</source>
        <translation>Dépôts à terme</translation>
    </message>
    <message>
        <source>The gap between the lines is your gain.</source>
        <translation>L’écart entre les lignes est votre plus- ou moins-value.</translation>
    </message>
    <message numerus="yes">
        <source>The price is %ld days old (%@). Month end revalues %@ with it, so update it first.</source>
        <translation>
            <numerusform>Le prix date de %ld jour (%@). La fin de mois réévalue %@ avec lui : mettez-le d’abord à jour.</numerusform>
            <numerusform>Le prix date de %ld jours (%@). La fin de mois réévalue %@ avec lui : mettez-le d’abord à jour.</numerusform>
        </translation>
    </message>
    <message>
        <source>Their gains and income for %@ stay in the totals above.</source>
        <translation>Leurs plus/moins-values et revenus de %@ restent dans les totaux ci-dessus.</translation>
    </message>
    <message>
        <source>There is no price yet. Month end revalues %@ with its price, so add one first.</source>
        <translation>Il n’y a pas encore de prix. La fin de mois réévalue %@ avec son prix : ajoutez-en un d’abord.</translation>
    </message>
    <message>
        <source>Update price…</source>
        <translation>Mettre à jour le prix…</translation>
    </message>
    <message>
        <source>Value vs cost</source>
        <translation>Valeur et coût</translation>
    </message>
    <message>
        <source>Valued at</source>
        <translation>Évalué à</translation>
    </message>
    <message>
        <source>Valued at cost, so there is no price to keep up to date. A valuation you type is shown here for information only; the books keep cost until it is sold.</source>
        <translation>Évalué au coût : aucun prix à tenir à jour. Une évaluation saisie s’affiche ici à titre indicatif ; la comptabilité garde le coût jusqu’à la vente.</translation>
    </message>
    <message>
        <source>Valued at cost: the books keep %@ until it is sold or matures. The price is shown for information and changes nothing, so it never warns when old.</source>
        <translation>Évalué au coût : la comptabilité garde %@ jusqu’à la vente ou l’échéance. Le prix est indicatif et ne change rien : il n’avertit donc jamais quand il est ancien.</translation>
    </message>
    <message>
        <source>What you paid · no market price</source>
        <translation>Ce que vous avez payé · aucun prix de marché</translation>
    </message>
    <message>
        <source>What you paid, with fees</source>
        <translation>Ce que vous avez payé, frais compris</translation>
    </message>
    <message>
        <source>Where held</source>
        <translation>Lieu de dépôt</translation>
    </message>
    <message>
        <source>Your groups</source>
        <translation>Vos groupes</translation>
    </message>
    <message>
        <source>amount</source>
        <translation>montant</translation>
    </message>
    <message>
        <source>coins</source>
        <translation>jetons</translation>
    </message>
    <message>
        <source>face value</source>
        <translation>valeur nominale</translation>
    </message>
    <message>
        <source>for information</source>
        <translation>à titre indicatif</translation>
    </message>
    <message>
        <source>gain %@</source>
        <translation>plus-value %@</translation>
    </message>
    <message>
        <source>interest so far</source>
        <translation>intérêts à ce jour</translation>
    </message>
    <message>
        <source>loss %@</source>
        <translation>moins-value %@</translation>
    </message>
    <message>
        <source>matures %@</source>
        <translation>échéance %@</translation>
    </message>
    <message>
        <source>no price</source>
        <translation>aucun prix</translation>
    </message>
    <message>
        <source>no trades yet</source>
        <translation>aucune opération</translation>
    </message>
    <message>
        <source>not booked</source>
        <translation>non comptabilisé</translation>
    </message>
    <message>
        <source>on %@ cost</source>
        <translation>sur %@ de coût</translation>
    </message>
    <message>
        <source>oz</source>
        <translation>oz</translation>
    </message>
    <message>
        <source>paid %@</source>
        <translation>versé en %@</translation>
    </message>
    <message>
        <source>paid at maturity</source>
        <translation>versé à l’échéance</translation>
    </message>
    <message>
        <source>prices as of %@</source>
        <translation>prix au %@</translation>
    </message>
    <message>
        <source>property</source>
        <translation>bien</translation>
    </message>
    <message>
        <source>realized</source>
        <translation>réalisé</translation>
    </message>
    <message>
        <source>shares</source>
        <translation>actions</translation>
    </message>
    <message>
        <source>sold out %@</source>
        <translation>vendu le %@</translation>
    </message>
    <message>
        <source>units</source>
        <translation>parts</translation>
    </message>
    <message>
        <source>what you paid</source>
        <translation>payé</translation>
    </message>
    <message>
        <source>coin</source>
        <translation>jeton</translation>
    </message>
    <message>
        <source>share</source>
        <translation>action</translation>
    </message>
    <message>
        <source>%@ held</source>
        <translation>%@ en portefeuille</translation>
    </message>
    <message>
        <source>%@ held on %@</source>
        <translation>%@ en portefeuille le %@</translation>
    </message>
    <message>
        <source>%@ · from Settings › Currencies</source>
        <translation>%@ · depuis Réglages › Devises</translation>
    </message>
    <message>
        <source>+ New holding…</source>
        <translation>+ Nouvelle position…</translation>
    </message>
    <message>
        <source>2 for a 2-for-1 split; 0.1 for a 1-for-10 reverse split</source>
        <translation>2 pour une division 2 pour 1 ; 0,1 pour un regroupement 1 pour 10</translation>
    </message>
    <message>
        <source>A split changes how many units you hold, not what they cost. No entry is posted.</source>
        <translation>Une division change le nombre de parts détenues, pas leur coût. Aucune écriture n’est passée.</translation>
    </message>
    <message>
        <source>Add what you held</source>
        <translation>Ajouter ce que vous déteniez</translation>
    </message>
    <message>
        <source>After: %@</source>
        <translation>Ensuite : %@</translation>
    </message>
    <message>
        <source>After: %@ · average %@</source>
        <translation>Ensuite : %@ · moyenne %@</translation>
    </message>
    <message>
        <source>After: %@ · average stays %@</source>
        <translation>Ensuite : %@ · la moyenne reste %@</translation>
    </message>
    <message>
        <source>Already held at the start</source>
        <translation>Déjà détenu au départ</translation>
    </message>
    <message>
        <source>Bought more %@</source>
        <translation>Achat de %@ supplémentaires</translation>
    </message>
    <message>
        <source>Choose holding</source>
        <translation>Choisir une position</translation>
    </message>
    <message>
        <source>Cost of %@ · %@, %@ each</source>
        <translation>Coût de %@ · %@, %@ chacun</translation>
    </message>
    <message>
        <source>Cost of what you sell</source>
        <translation>Coût de ce que vous vendez</translation>
    </message>
    <message>
        <source>Couldn’t record the sale</source>
        <translation>Impossible d’enregistrer la vente</translation>
    </message>
    <message>
        <source>Dr %@ · Cr opening balance equity</source>
        <translation>Débit %@ · Crédit bilan d’ouverture</translation>
    </message>
    <message>
        <source>Fees</source>
        <translation>Frais</translation>
    </message>
    <message>
        <source>Fees, added to the cost</source>
        <translation>Frais, ajoutés au coût</translation>
    </message>
    <message>
        <source>Fix the quantity</source>
        <translation>Corrigez la quantité</translation>
    </message>
    <message>
        <source>Fix the quantity to record the sale</source>
        <translation>Corrigez la quantité pour enregistrer la vente</translation>
    </message>
    <message>
        <source>Gross amount</source>
        <translation>Montant brut</translation>
    </message>
    <message>
        <source>In %@ at %@</source>
        <translation>En %@ à %@</translation>
    </message>
    <message>
        <source>In the books at</source>
        <translation>En comptabilité à</translation>
    </message>
    <message>
        <source>More than the %@ held</source>
        <translation>Plus que les %@ en portefeuille</translation>
    </message>
    <message>
        <source>New units per old one</source>
        <translation>Nouvelles parts par ancienne</translation>
    </message>
    <message>
        <source>No entry: units change, cost stays</source>
        <translation>Aucune écriture : les parts changent, le coût reste</translation>
    </message>
    <message>
        <source>No rate for this date</source>
        <translation>Aucun taux à cette date</translation>
    </message>
    <message>
        <source>Optional. Valued at market, it goes in at this value; the difference from what you paid is opening equity, not a gain this year.</source>
        <translation>Facultatif. Évalué au marché, il entre à cette valeur ; l’écart avec ce que vous avez payé va aux capitaux d’ouverture, pas en plus- ou moins-value de l’année.</translation>
    </message>
    <message>
        <source>Other investments</source>
        <translation>Autres placements</translation>
    </message>
    <message>
        <source>Paid (% of face)</source>
        <translation>Payé (% du nominal)</translation>
    </message>
    <message>
        <source>Paid into the bank</source>
        <translation>Versé sur le compte</translation>
    </message>
    <message>
        <source>Paid per %@</source>
        <translation>Payé par %@</translation>
    </message>
    <message>
        <source>Placed</source>
        <translation>Placé</translation>
    </message>
    <message>
        <source>Price (% of face)</source>
        <translation>Prix (% du nominal)</translation>
    </message>
    <message>
        <source>Price per %@</source>
        <translation>Prix par %@</translation>
    </message>
    <message>
        <source>Proceeds · %@ × %@</source>
        <translation>Produit · %@ × %@</translation>
    </message>
    <message>
        <source>Record a split</source>
        <translation>Saisir une division</translation>
    </message>
    <message>
        <source>Record sale</source>
        <translation>Enregistrer la vente</translation>
    </message>
    <message>
        <source>Record the missing buy…</source>
        <translation>Saisir l’achat manquant…</translation>
    </message>
    <message>
        <source>Reinvested</source>
        <translation>Réinvesti</translation>
    </message>
    <message>
        <source>Sell all %@</source>
        <translation>Tout vendre (%@)</translation>
    </message>
    <message>
        <source>Units added</source>
        <translation>Parts ajoutées</translation>
    </message>
    <message>
        <source>Units held</source>
        <translation>Parts détenues</translation>
    </message>
    <message>
        <source>What they cost stays the same; the average cost per unit changes.</source>
        <translation>Leur coût reste le même ; le coût moyen par part change.</translation>
    </message>
    <message>
        <source>What you owned before these books began. It goes in against opening balance equity: no cash moves and no gain shows in your first month.</source>
        <translation>Ce que vous possédiez avant le début de cette comptabilité. Il entre en contrepartie du bilan d’ouverture : aucun mouvement de trésorerie et aucune plus- ou moins-value le premier mois.</translation>
    </message>
    <message>
        <source>Worth on that date (%@)</source>
        <translation>Valeur à cette date (%@)</translation>
    </message>
    <message>
        <source>You can sell at most %@ on %@. If your broker shows more, a buy is missing: record it first, then the sale.</source>
        <translation>Vous pouvez vendre au plus %@ le %@. Si votre courtier en montre plus, un achat manque : saisissez-le d’abord, puis la vente.</translation>
    </message>
    <message>
        <source>You pay</source>
        <translation>Vous payez</translation>
    </message>
    <message>
        <source>average %@</source>
        <translation>moyenne %@</translation>
    </message>
    <message>
        <source>average of what you paid</source>
        <translation>moyenne de ce que vous avez payé</translation>
    </message>
    <message>
        <source>last price %@ on %@</source>
        <translation>dernier prix %@ le %@</translation>
    </message>
    <message>
        <source>less %@ fees</source>
        <translation>moins %@ de frais</translation>
    </message>
    <message>
        <source>oldest first</source>
        <translation>les plus anciens d’abord</translation>
    </message>
    <message>
        <source>priced in %@</source>
        <translation>coté en %@</translation>
    </message>
    <message>
        <source>typed for this trade</source>
        <translation>saisi pour cette opération</translation>
    </message>
    <message>
        <source>% a year</source>
        <translation>% par an</translation>
    </message>
    <message>
        <source>%@ use cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ sont évalués au coût par défaut, réglé dans Réglages des placements. Le coût reste ce que vous avez payé jusqu’à la vente.</translation>
    </message>
    <message>
        <source>%@ use market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ sont évalués à la valeur de marché par défaut, réglé dans Réglages des placements. Elle est réévaluée à chaque fin de mois.</translation>
    </message>
    <message>
        <source>A broker, exchange, bank, wallet or safe box</source>
        <translation>Un courtier, une plateforme, une banque, un portefeuille ou un coffre</translation>
    </message>
    <message>
        <source>Add holding</source>
        <translation>Ajouter la position</translation>
    </message>
    <message>
        <source>At maturity</source>
        <translation>À l’échéance</translation>
    </message>
    <message>
        <source>Couldn’t save the holding</source>
        <translation>Impossible d’enregistrer la position</translation>
    </message>
    <message>
        <source>Edit holding · %@</source>
        <translation>Modifier la position · %@</translation>
    </message>
    <message>
        <source>Every digit is kept: 7.125 stays 7.125.</source>
        <translation>Chaque chiffre est conservé : 7,125 reste 7,125.</translation>
    </message>
    <message>
        <source>Fixed once it has trades.</source>
        <translation>Figée dès qu’il y a des opérations.</translation>
    </message>
    <message>
        <source>Group (optional)</source>
        <translation>Groupe (facultatif)</translation>
    </message>
    <message numerus="yes">
        <source>Locked: it has %ld trades</source>
        <translation>
            <numerusform>Verrouillé : %ld opération</numerusform>
            <numerusform>Verrouillé : %ld opérations</numerusform>
        </translation>
    </message>
    <message>
        <source>Locked: it has 1 trade</source>
        <translation>Verrouillé : 1 opération</translation>
    </message>
    <message>
        <source>Made for you the first time, under 1600 Investments.</source>
        <translation>Créé pour vous la première fois, sous 1600 Immobilisations financières.</translation>
    </message>
    <message>
        <source>Pays</source>
        <translation>Paiement</translation>
    </message>
    <message>
        <source>Something you own that has a price or a value. Then record the buy, or the amount you already held.</source>
        <translation>Quelque chose que vous possédez et qui a un prix ou une valeur. Saisissez ensuite l’achat ou ce que vous déteniez déjà.</translation>
    </message>
    <message>
        <source>Twice a year</source>
        <translation>Deux fois par an</translation>
    </message>
    <message>
        <source>e.g. Apple</source>
        <translation>p. ex. Apple</translation>
    </message>
    <message>
        <source>Buy</source>
        <translation>Achat</translation>
    </message>
    <message>
        <source>Sell</source>
        <translation>Vente</translation>
    </message>
    <message>
        <source>%ld of %ld changed</source>
        <translation>%ld sur %ld modifiés</translation>
    </message>
    <message>
        <source>Ask your agent: “Update my investment prices for today.” It looks them up with its own web tools and fills them in for you to check.</source>
        <translation>Demandez à votre agent : « Mets à jour les prix de mes placements pour aujourd’hui. » Il les cherche avec ses propres outils web et les remplit pour que vous les vérifiiez.</translation>
    </message>
    <message>
        <source>Couldn’t save the prices</source>
        <translation>Impossible d’enregistrer les prix</translation>
    </message>
    <message>
        <source>It is valued at cost, so this price is shown for information and changes nothing in the books.</source>
        <translation>Il est évalué au coût : ce prix est indicatif et ne change rien en comptabilité.</translation>
    </message>
    <message>
        <source>Month end revalues holdings at market with these prices.</source>
        <translation>La fin de mois réévalue les positions au marché avec ces prix.</translation>
    </message>
    <message>
        <source>New price</source>
        <translation>Nouveau prix</translation>
    </message>
    <message>
        <source>Not listed: 1 holding valued at cost (%@).</source>
        <translation>Non listée : 1 position évaluée au coût (%@).</translation>
    </message>
    <message>
        <source>Prices dated</source>
        <translation>Prix datés du</translation>
    </message>
    <message numerus="yes">
        <source>Save %ld prices</source>
        <translation>
            <numerusform>Enregistrer %ld prix</numerusform>
            <numerusform>Enregistrer %ld prix</numerusform>
        </translation>
    </message>
    <message>
        <source>Save 1 price</source>
        <translation>Enregistrer 1 prix</translation>
    </message>
    <message>
        <source>Save prices</source>
        <translation>Enregistrer les prix</translation>
    </message>
    <message>
        <source>Their price changes nothing in the books; set one from the holding’s panel if you want to see it.</source>
        <translation>Leur prix ne change rien en comptabilité ; définissez-en un depuis le panneau de la position si vous voulez le voir.</translation>
    </message>
    <message>
        <source>Today’s price for each holding valued at market. Kelvo never fetches prices: you type them, or your agent looks them up.</source>
        <translation>Le prix du jour de chaque position évaluée au marché. Kelvo ne récupère jamais les prix : vous les saisissez, ou votre agent les cherche.</translation>
    </message>
    <message>
        <source>Update price · %@</source>
        <translation>Mettre à jour le prix · %@</translation>
    </message>
    <message>
        <source>%@ bought at %@</source>
        <translation>Achat de %@ à %@</translation>
    </message>
    <message>
        <source>1600 Investments · one account per type you use</source>
        <translation>1600 Immobilisations financières · un compte par type utilisé</translation>
    </message>
    <message>
        <source>4800 Investment income · dividends, coupons, interest, staking, rent</source>
        <translation>4800 Produits financiers · dividendes, coupons, intérêts, staking, loyers</translation>
    </message>
    <message>
        <source>7100 Realized gains and losses · 7200 Unrealized gains and losses</source>
        <translation>7100 Plus et moins-values réalisées · 7200 Plus et moins-values latentes</translation>
    </message>
    <message>
        <source>Accounts it uses</source>
        <translation>Comptes utilisés</translation>
    </message>
    <message>
        <source>Always cost · no price</source>
        <translation>Toujours au coût · aucun prix</translation>
    </message>
    <message>
        <source>Average · cost %@ each</source>
        <translation>Moyenne · coût de %@ chacun</translation>
    </message>
    <message>
        <source>Average: every unit cost the average of what you paid. Oldest first: a sale uses the earliest purchases first (FIFO).</source>
        <translation>Moyenne : chaque part coûte la moyenne de ce que vous avez payé. Les plus anciens d’abord : une vente utilise d’abord les premiers achats (FIFO).</translation>
    </message>
    <message>
        <source>Example: %@, %@; sell %@</source>
        <translation>Exemple : %@, %@ ; vente de %@</translation>
    </message>
    <message>
        <source>How holdings are valued in your books. Changes apply from the next revaluation; closed months stay as they were.</source>
        <translation>Comment les positions sont évaluées dans votre comptabilité. Les changements s’appliquent dès la prochaine réévaluation ; les mois clôturés restent tels quels.</translation>
    </message>
    <message>
        <source>Market value: revalued at each month end, unrealized gains in 7200. Cost: kept at what you paid until sold; its price is shown for information and never warns when old. A holding can override its type.</source>
        <translation>Valeur de marché : réévaluée à chaque fin de mois, plus/moins-values latentes en 7200. Coût : gardé à ce que vous avez payé jusqu’à la vente ; son prix est indicatif et n’avertit jamais quand il est ancien. Une position peut remplacer le choix de son type.</translation>
    </message>
    <message>
        <source>then</source>
        <translation>puis</translation>
    </message>
    <message>
        <source>New holding here</source>
        <translation>Nouvelle position ici</translation>
    </message>
    <message>
        <source>Rename and merge</source>
        <translation>Renommer et fusionner</translation>
    </message>
    <message>
        <source>Rename “%@”</source>
        <translation>Renommer « %@ »</translation>
    </message>
    <message>
        <source>Rename “%@”…</source>
        <translation>Renommer « %@ »…</translation>
    </message>
    <message numerus="yes">
        <source>Renames it on all %ld holdings. You can undo it in Activity.</source>
        <translation>
            <numerusform>Le renomme sur sa position. Vous pouvez l’annuler dans Activité.</numerusform>
            <numerusform>Le renomme sur les %ld positions. Vous pouvez l’annuler dans Activité.</numerusform>
        </translation>
    </message>
    <message>
        <source>Renames it on its holding. You can undo it in Activity.</source>
        <translation>Le renomme sur sa position. Vous pouvez l’annuler dans Activité.</translation>
    </message>
    <message>
        <source>“%@” is already used by 1 holding: the two become one.</source>
        <translation>« %@ » est déjà utilisé par 1 position : les deux n’en font plus qu’un.</translation>
    </message>
    <message>
        <source>Add “%@”</source>
        <translation>Ajouter « %@ »</translation>
    </message>
    <message>
        <source>Find or add where it’s held</source>
        <translation>Trouver ou ajouter le lieu de dépôt</translation>
    </message>
    <message>
        <source>Holdings held at the same place group together on Investments.</source>
        <translation>Les positions détenues au même endroit sont regroupées dans Placements.</translation>
    </message>
    <message>
        <source>No groups yet. Type a name, e.g. Company treasury.</source>
        <translation>Aucun groupe pour l’instant. Saisissez un nom, p. ex. Trésorerie de l’entreprise.</translation>
    </message>
    <message>
        <source>Nothing yet. Type a broker, bank or wallet to add it.</source>
        <translation>Rien pour l’instant. Saisissez un courtier, une banque ou un portefeuille pour l’ajouter.</translation>
    </message>
    <message>
        <source>+ Cash</source>
        <translation>+ Trésorerie</translation>
    </message>
    <message>
        <source>+ Investments at market</source>
        <translation>+ Placements à la valeur de marché</translation>
    </message>
    <message>
        <source>A buyer’s offer, your last funding round, or any figure you trust.</source>
        <translation>L’offre d’un acheteur, votre dernière levée de fonds, ou tout chiffre qui vous paraît fiable.</translation>
    </message>
    <message>
        <source>Add cash and take off what the company owes (what an owner would get)</source>
        <translation>Ajouter la trésorerie et déduire ce que l’entreprise doit (ce qu’obtiendrait un propriétaire)</translation>
    </message>
    <message>
        <source>Add investments at market value (those at cost count at what you paid)</source>
        <translation>Ajouter les placements à la valeur de marché (ceux au coût comptent pour ce que vous avez payé)</translation>
    </message>
    <message>
        <source>Based on</source>
        <translation>Basé sur</translation>
    </message>
    <message>
        <source>Only shown to you. It doesn’t change your books, reports or tax.</source>
        <translation>Visible par vous seul. Cela ne change ni votre comptabilité, ni vos rapports, ni vos impôts.</translation>
    </message>
    <message>
        <source>Remove formula</source>
        <translation>Supprimer la formule</translation>
    </message>
    <message>
        <source>SaaS often 3–8× ARR; services 1–2× revenue.</source>
        <translation>SaaS souvent 3–8× le revenu récurrent annuel ; services 1–2× le chiffre d’affaires.</translation>
    </message>
    <message>
        <source>Times</source>
        <translation>Fois</translation>
    </message>
    <message>
        <source>What the business is worth by your own rule: the way a buyer, an investor or you would count it. Shown on Overview.</source>
        <translation>Ce que vaut l’entreprise selon votre propre règle : comme la compterait un acheteur, un investisseur ou vous-même. Affiché dans Aperçu.</translation>
    </message>
    <message>
        <source>e.g. a buyer’s offer or your last round</source>
        <translation>p. ex. l’offre d’un acheteur ou votre dernière levée</translation>
    </message>
    <message>
        <source>− What the company owes</source>
        <translation>− Ce que l’entreprise doit</translation>
    </message>
    <message>
        <source>A fixed amount</source>
        <translation>Un montant fixe</translation>
    </message>
    <message>
        <source>ARR (MRR × 12)</source>
        <translation>Revenu récurrent annuel (mensuel × 12)</translation>
    </message>
    <message>
        <source>Profit, last 12 months</source>
        <translation>Bénéfice, 12 derniers mois</translation>
    </message>
    <message>
        <source>Revenue, last 12 months</source>
        <translation>Chiffre d’affaires, 12 derniers mois</translation>
    </message>
    <message>
        <source>%@ next</source>
        <translation>prochaine %@</translation>
    </message>
    <message>
        <source>A brand of %@. Only what you fill in here prints; the tax ID can come from Business.</source>
        <translation>Une marque de %@. Seul ce que vous remplissez ici est imprimé ; le numéro fiscal peut venir d’Entreprise.</translation>
    </message>
    <message>
        <source>Add brand</source>
        <translation>Ajouter une marque</translation>
    </message>
    <message>
        <source>Add details for another currency</source>
        <translation>Ajouter des coordonnées pour une autre devise</translation>
    </message>
    <message>
        <source>Any shape, printed on this brand’s invoices. Brands have no app icon: the sidebar always shows your workspace.</source>
        <translation>N’importe quelle forme, imprimé sur les factures de cette marque. Les marques n’ont pas d’icône d’app : la barre latérale montre toujours votre espace de travail.</translation>
    </message>
    <message>
        <source>Brand colour · accents and the Bold band</source>
        <translation>Couleur de la marque · accents et bandeau d’Affirmé</translation>
    </message>
    <message>
        <source>Couldn’t delete the brand</source>
        <translation>Impossible de supprimer la marque</translation>
    </message>
    <message>
        <source>Couldn’t save the brand</source>
        <translation>Impossible d’enregistrer la marque</translation>
    </message>
    <message>
        <source>Delete brand</source>
        <translation>Supprimer la marque</translation>
    </message>
    <message>
        <source>Delete brand…</source>
        <translation>Supprimer la marque…</translation>
    </message>
    <message>
        <source>Deleting a brand moves its invoices to %@. Their numbers stay.</source>
        <translation>Supprimer une marque déplace ses factures vers %@. Leurs numéros restent.</translation>
    </message>
    <message>
        <source>Design, layout and titles</source>
        <translation>Présentation, mise en page et titres</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices, so DPS-0012 and FIT-0004 never clash.</source>
        <translation>Chaque marque numérote ses propres factures : DPS-0012 et FIT-0004 ne se heurtent jamais.</translation>
    </message>
    <message>
        <source>Each brand numbers its own invoices.</source>
        <translation>Chaque marque numérote ses propres factures.</translation>
    </message>
    <message>
        <source>Edit in Business</source>
        <translation>Modifier dans Entreprise</translation>
    </message>
    <message>
        <source>Exactly what prints at the top of this brand’s invoices. To name the company behind it, add that to the footer note.</source>
        <translation>Exactement ce qui s’imprime en haut des factures de cette marque. Pour nommer l’entreprise qui la porte, ajoutez-la à la note de pied de page.</translation>
    </message>
    <message>
        <source>For a separate account</source>
        <translation>Pour un compte distinct</translation>
    </message>
    <message>
        <source>Invoices show the brand’s own name, logo and contact details. Each brand chooses whether the company’s tax ID prints too.</source>
        <translation>Les factures affichent le nom, le logo et les coordonnées de la marque. Chaque marque choisit si le numéro fiscal de l’entreprise s’imprime aussi.</translation>
    </message>
    <message>
        <source>It has no invoices yet.</source>
        <translation>Elle n’a encore aucune facture.</translation>
    </message>
    <message numerus="yes">
        <source>Its %ld invoices move to %@ and keep their numbers. You can undo this in Activity.</source>
        <translation>
            <numerusform>Sa facture passe à %2$@ et garde son numéro. Vous pouvez annuler cela dans Activité.</numerusform>
            <numerusform>Ses %ld factures passent à %@ et gardent leurs numéros. Vous pouvez annuler cela dans Activité.</numerusform>
        </translation>
    </message>
    <message>
        <source>Its invoice moves to %@ and keeps its number. You can undo this in Activity.</source>
        <translation>Sa facture passe à %@ et garde son numéro. Vous pouvez annuler cela dans Activité.</translation>
    </message>
    <message>
        <source>Its own bank details</source>
        <translation>Ses propres coordonnées bancaires</translation>
    </message>
    <message>
        <source>Main · from Business</source>
        <translation>Principale · depuis Entreprise</translation>
    </message>
    <message>
        <source>New brand</source>
        <translation>Nouvelle marque</translation>
    </message>
    <message>
        <source>New invoices take the customer’s last brand, otherwise %@, your main brand.</source>
        <translation>Les nouvelles factures prennent la dernière marque du client, sinon %@, votre marque principale.</translation>
    </message>
    <message>
        <source>Next invoice: %@</source>
        <translation>Prochaine facture : %@</translation>
    </message>
    <message>
        <source>No bank details yet</source>
        <translation>Aucune coordonnée bancaire pour l’instant</translation>
    </message>
    <message>
        <source>Off leaves them off this brand’s invoices. Most countries expect them on invoices that charge tax.</source>
        <translation>Désactivé, ils n’apparaissent pas sur les factures de cette marque. La plupart des pays les exigent sur les factures avec taxe.</translation>
    </message>
    <message>
        <source>One company, several brands</source>
        <translation>Une entreprise, plusieurs marques</translation>
    </message>
    <message>
        <source>Optional, e.g. the shop or studio</source>
        <translation>Facultatif, p. ex. la boutique ou le studio</translation>
    </message>
    <message>
        <source>Pick the brand on each invoice. Quotes, credit notes and repeating invoices keep the brand of what they come from.</source>
        <translation>Choisissez la marque sur chaque facture. Les devis, avoirs et factures récurrentes gardent la marque de leur origine.</translation>
    </message>
    <message>
        <source>Printed on this brand’s invoices, beside the customer or in the footer. Only what you fill in prints; nothing is taken from Business.</source>
        <translation>Imprimé sur les factures de cette marque, à côté du client ou en pied de page. Seul ce que vous remplissez est imprimé ; rien n’est repris d’Entreprise.</translation>
    </message>
    <message>
        <source>Products or services you sell under their own name. Each brand has its own logo, invoice design, numbers and bank details; the company behind them stays the same.</source>
        <translation>Des produits ou services que vous vendez sous leur propre nom. Chaque marque a son logo, sa présentation de factures, ses numéros et ses coordonnées bancaires ; l’entreprise derrière reste la même.</translation>
    </message>
    <message>
        <source>Same as %@</source>
        <translation>Comme %@</translation>
    </message>
    <message>
        <source>Save first, then design</source>
        <translation>Enregistrer d’abord, puis mettre en page</translation>
    </message>
    <message>
        <source>Show the company’s tax ID and registration number</source>
        <translation>Afficher le numéro fiscal et le numéro d’immatriculation de l’entreprise</translation>
    </message>
    <message>
        <source>The invoice list can be filtered by brand. For a separate profit and loss, keep a brand in its own workspace.</source>
        <translation>La liste des factures peut être filtrée par marque. Pour un compte de résultat distinct, tenez la marque dans son propre espace de travail.</translation>
    </message>
    <message>
        <source>e.g. FIT-</source>
        <translation>p. ex. FIT-</translation>
    </message>
    <message>
        <source>e.g. fitstudio.example</source>
        <translation>p. ex. fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. hello@fitstudio.example</source>
        <translation>p. ex. hello@fitstudio.example</translation>
    </message>
    <message>
        <source>e.g. Fit Studio</source>
        <translation>p. ex. Studio Fit</translation>
    </message>
    <message>
        <source>same bank as %@</source>
        <translation>même banque que %@</translation>
    </message>
    <message>
        <source>%@ is in a closed period.</source>
        <translation>%@ est dans une période clôturée.</translation>
    </message>
    <message>
        <source>%@ is in a closed period. Pick a later date, or reopen the books.</source>
        <translation>%@ est dans une période clôturée. Choisissez une date ultérieure, ou rouvrez les comptes.</translation>
    </message>
    <message>
        <source>%@ · skipped</source>
        <translation>%@ · ignorée</translation>
    </message>
    <message numerus="yes">
        <source>%ld columns</source>
        <translation>
            <numerusform>%ld colonne</numerusform>
            <numerusform>%ld colonnes</numerusform>
        </translation>
    </message>
    <message>
        <source>A CSV from your broker or exchange. Tell Kelvo what each column means once; it remembers for files that look the same.</source>
        <translation>Un CSV de votre courtier ou de votre plateforme. Dites une fois à Kelvo ce que signifie chaque colonne ; il s’en souvient pour les fichiers de même présentation.</translation>
    </message>
    <message>
        <source>A row already in the books (same holding, date, kind and quantity) is skipped. A row that would sell more than was held waits for you: add the missing buy first, then import again.</source>
        <translation>Une ligne déjà dans les comptes (même position, date, type et quantité) est ignorée. Une ligne qui vendrait plus que détenu vous attend : ajoutez d’abord l’achat manquant, puis importez à nouveau.</translation>
    </message>
    <message>
        <source>Already in the books</source>
        <translation>Déjà dans les comptes</translation>
    </message>
    <message>
        <source>Buy %@ at %@</source>
        <translation>Achat de %@ à %@</translation>
    </message>
    <message>
        <source>Choose the trades or activity file (CSV or Excel) downloaded from your broker or exchange</source>
        <translation>Choisissez le fichier d’opérations ou d’activité (CSV ou Excel) téléchargé chez votre courtier ou votre plateforme</translation>
    </message>
    <message>
        <source>Couldn’t import the trades</source>
        <translation>Impossible d’importer les opérations</translation>
    </message>
    <message>
        <source>Each row becomes a trade with its own entry, in date order. Nothing is posted until you import; undo it all from Activity.</source>
        <translation>Chaque ligne devient une opération avec sa propre écriture, par ordre de date. Rien n’est comptabilisé avant l’import ; tout s’annule depuis Activité.</translation>
    </message>
    <message>
        <source>First row</source>
        <translation>Première ligne</translation>
    </message>
    <message numerus="yes">
        <source>Import %ld trades</source>
        <translation>
            <numerusform>Importer %ld opération</numerusform>
            <numerusform>Importer %ld opérations</numerusform>
        </translation>
    </message>
    <message>
        <source>Import 1 trade</source>
        <translation>Importer 1 opération</translation>
    </message>
    <message>
        <source>In %@, but %@ is in %@.</source>
        <translation>En %@, mais %@ est en %@.</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download your trades from the broker as one of those and try again.</source>
        <translation>Kelvo lit les fichiers CSV et Excel. Téléchargez vos opérations chez le courtier dans l’un de ces formats et réessayez.</translation>
    </message>
    <message>
        <source>Means</source>
        <translation>Signifie</translation>
    </message>
    <message>
        <source>Money moved through</source>
        <translation>Argent passé par</translation>
    </message>
    <message>
        <source>More than the %@ held then. Is a buy missing from the file?</source>
        <translation>Plus que les %@ en portefeuille alors. Manque-t-il un achat dans le fichier ?</translation>
    </message>
    <message>
        <source>Needs a %@ rate on %@: add it in Settings → Currencies.</source>
        <translation>Il faut un cours %@ au %@ : ajoutez-le dans Réglages → Devises.</translation>
    </message>
    <message>
        <source>Needs a look</source>
        <translation>À vérifier</translation>
    </message>
    <message>
        <source>New holdings</source>
        <translation>Nouvelles positions</translation>
    </message>
    <message>
        <source>New holdings are</source>
        <translation>Les nouvelles positions sont</translation>
    </message>
    <message>
        <source>New · %@</source>
        <translation>Nouveau · %@</translation>
    </message>
    <message>
        <source>Review trades</source>
        <translation>Vérifier les opérations</translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above.</source>
        <translation>Les lignes d’un symbole que vous détenez déjà rejoignent cette position ; un nouveau symbole devient une nouvelle position du type ci-dessus.</translation>
    </message>
    <message numerus="yes">
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. %ld rows aren’t trades (totals or notes) and are left out.</source>
        <translation>
            <numerusform>Les lignes d’un symbole que vous détenez déjà rejoignent cette position ; un nouveau symbole devient une nouvelle position du type ci-dessus. %ld ligne n’est pas une opération (total ou note) et est laissée de côté.</numerusform>
            <numerusform>Les lignes d’un symbole que vous détenez déjà rejoignent cette position ; un nouveau symbole devient une nouvelle position du type ci-dessus. %ld lignes ne sont pas des opérations (totaux ou notes) et sont laissées de côté.</numerusform>
        </translation>
    </message>
    <message>
        <source>Rows with a symbol you already hold join that holding; a new symbol becomes a new holding of the type above. 1 row isn’t a trade (a total or a note) and is left out.</source>
        <translation>Les lignes d’un symbole que vous détenez déjà rejoignent cette position ; un nouveau symbole devient une nouvelle position du type ci-dessus. 1 ligne n’est pas une opération (un total ou une note) et est laissée de côté.</translation>
    </message>
    <message>
        <source>Same layout as last time</source>
        <translation>Même présentation que la dernière fois</translation>
    </message>
    <message>
        <source>Sell %@ at %@</source>
        <translation>Vente de %@ à %@</translation>
    </message>
    <message>
        <source>Trades</source>
        <translation>Opérations</translation>
    </message>
    <message>
        <source>What each column means</source>
        <translation>Ce que signifie chaque colonne</translation>
    </message>
    <message>
        <source>Balance Sheet</source>
        <translation>Bilan</translation>
    </message>
    <message>
        <source>Cash Flow Statement</source>
        <translation>Tableau des flux de trésorerie</translation>
    </message>
    <message>
        <source>Payables Aging</source>
        <translation>Balance âgée fournisseurs</translation>
    </message>
    <message>
        <source>Profit and Loss</source>
        <translation>Compte de résultat</translation>
    </message>
    <message>
        <source>Realized Gains and Investment Income</source>
        <translation>Plus/moins-values réalisées et revenus de placement</translation>
    </message>
    <message>
        <source>Receivables Aging</source>
        <translation>Balance âgée clients</translation>
    </message>
    <message>
        <source>Trial Balance</source>
        <translation>Balance générale</translation>
    </message>
    <message>
        <source>%ld × %ld px</source>
        <translation>%ld × %ld px</translation>
    </message>
    <message>
        <source>Adjust logo</source>
        <translation>Ajuster le logo</translation>
    </message>
    <message>
        <source>Adjust…</source>
        <translation>Ajuster…</translation>
    </message>
    <message>
        <source>An icon from an earlier version of Kelvo. Replace it with an image of your logo.</source>
        <translation>Une icône d’une version précédente de Kelvo. Remplacez-la par une image de votre logo.</translation>
    </message>
    <message>
        <source>App icon from your logo</source>
        <translation>Icône d’app à partir de votre logo</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Choose square…</source>
        <translation>Choisir un carré…</translation>
    </message>
    <message>
        <source>Click or drop a logo</source>
        <translation>Cliquez ou déposez un logo</translation>
    </message>
    <message>
        <source>Crop away empty space and place your logo. The original is kept, so you can change this any time.</source>
        <translation>Retirez l’espace vide et placez votre logo. L’original est conservé : vous pouvez changer cela à tout moment.</translation>
    </message>
    <message>
        <source>Drag the square onto the part of your logo that should be the icon, usually the mark.</source>
        <translation>Faites glisser le carré sur la partie de votre logo qui doit servir d’icône, souvent le symbole.</translation>
    </message>
    <message>
        <source>Drop a picture file of your logo here.</source>
        <translation>Déposez ici un fichier image de votre logo.</translation>
    </message>
    <message>
        <source>Icon &amp; colour</source>
        <translation>Icône et couleur</translation>
    </message>
    <message>
        <source>Keep</source>
        <translation>Conserver</translation>
    </message>
    <message>
        <source>No logo yet: invoices print “%@” as text.</source>
        <translation>Pas encore de logo : les factures impriment « %@ » en texte.</translation>
    </message>
    <message>
        <source>PNG, SVG or JPG · any shape</source>
        <translation>PNG, SVG ou JPG · toute forme</translation>
    </message>
    <message>
        <source>Remove white</source>
        <translation>Retirer le blanc</translation>
    </message>
    <message>
        <source>Replace the logo</source>
        <translation>Remplacer le logo</translation>
    </message>
    <message>
        <source>Replace with an image…</source>
        <translation>Remplacer par une image…</translation>
    </message>
    <message>
        <source>Replace…</source>
        <translation>Remplacer…</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Shape</source>
        <translation>Forme</translation>
    </message>
    <message>
        <source>Space around the logo · %ld%%</source>
        <translation>Espace autour du logo · %ld %%</translation>
    </message>
    <message>
        <source>Space around the logo · %@</source>
        <translation>Espace autour du logo · %@</translation>
    </message>
    <message>
        <source>Square</source>
        <translation>Carré</translation>
    </message>
    <message>
        <source>Square of the logo</source>
        <translation>Carré du logo</translation>
    </message>
    <message>
        <source>This file couldn’t be opened.</source>
        <translation>Ce fichier n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>This file isn’t a picture that can be read. Choose a PNG, JPG or SVG of your logo.</source>
        <translation>Ce fichier n’est pas une image lisible. Choisissez un PNG, JPG ou SVG de votre logo.</translation>
    </message>
    <message>
        <source>This picture couldn’t be turned into a logo. Try a PNG or JPG of it.</source>
        <translation>Cette image n’a pas pu devenir un logo. Essayez-en un PNG ou un JPG.</translation>
    </message>
    <message>
        <source>This picture is too large. Choose a file under 25 MB and 12,000 pixels on each side.</source>
        <translation>Cette image est trop grande. Choisissez un fichier de moins de 25 Mo et de 12 000 pixels par côté.</translation>
    </message>
    <message>
        <source>Tile background</source>
        <translation>Fond de la tuile</translation>
    </message>
    <message>
        <source>Trim empty space</source>
        <translation>Retirer l’espace vide</translation>
    </message>
    <message>
        <source>Use as app icon</source>
        <translation>Utiliser comme icône d’app</translation>
    </message>
    <message>
        <source>Use the whole logo</source>
        <translation>Utiliser le logo entier</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Your logo is square, so it is the app icon unless you cut a square from it. To use an icon and colour instead, remove the logo.</source>
        <translation>Votre logo est carré : il sert d’icône d’app, sauf si vous y découpez un carré. Pour utiliser une icône et une couleur, retirez le logo.</translation>
    </message>
    <message>
        <source>Free [shape]</source>
        <translation>Libre</translation>
    </message>
    <message>
        <source>%@ · main brand</source>
        <translation>%@ · marque principale</translation>
    </message>
    <message>
        <source>Accents, the Bold band and the totals. Text on a light colour prints dark by itself.</source>
        <translation>Les accents, le bandeau de « Affirmé » et les totaux. Sur une couleur claire, le texte s’imprime en foncé de lui-même.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print as one small line at the bottom of every page.</source>
        <translation>L’adresse, le téléphone, l’e-mail et les numéros fiscaux s’impriment sur une petite ligne en bas de chaque page.</translation>
    </message>
    <message>
        <source>Address, phone, email and tax numbers print under “From”, beside the customer.</source>
        <translation>L’adresse, le téléphone, l’e-mail et les numéros fiscaux s’impriment sous « De », à côté du client.</translation>
    </message>
    <message>
        <source>Always on when there’s no logo.</source>
        <translation>Toujours activé quand il n’y a pas de logo.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is square.</source>
        <translation>Auto lit sa forme : ce logo est carré.</translation>
    </message>
    <message>
        <source>Auto reads its shape: this logo is wide.</source>
        <translation>Auto lit sa forme : ce logo est large.</translation>
    </message>
    <message>
        <source>Beside customer</source>
        <translation>À côté du client</translation>
    </message>
    <message>
        <source>Brand identity</source>
        <translation>Identité de marque</translation>
    </message>
    <message>
        <source>Change the logo in Brands</source>
        <translation>Changer le logo dans Marques</translation>
    </message>
    <message>
        <source>Change the logo in Business</source>
        <translation>Changer le logo dans Entreprise</translation>
    </message>
    <message>
        <source>Column</source>
        <translation>Colonne</translation>
    </message>
    <message>
        <source>Comfortable</source>
        <translation>Aéré</translation>
    </message>
    <message>
        <source>Compact</source>
        <translation>Compact</translation>
    </message>
    <message>
        <source>Design hours · website</source>
        <translation>Heures de design · site web</translation>
    </message>
    <message>
        <source>Design work</source>
        <translation>Travail de design</translation>
    </message>
    <message>
        <source>Discounts</source>
        <translation>Remises</translation>
    </message>
    <message>
        <source>Document titles</source>
        <translation>Titres des documents</translation>
    </message>
    <message>
        <source>Each invoice follows its own language. A fixed style would write every invoice of %@ that way, whatever its language.</source>
        <translation>Chaque facture suit sa propre langue. Un style fixe écrirait ainsi chaque facture de %@, quelle que soit sa langue.</translation>
    </message>
    <message>
        <source>Fits long names, addresses and many lines.</source>
        <translation>Convient aux noms longs, aux adresses et aux nombreuses lignes.</translation>
    </message>
    <message>
        <source>Follow the language</source>
        <translation>Suivre la langue</translation>
    </message>
    <message>
        <source>Footer</source>
        <translation>Pied de page</translation>
    </message>
    <message>
        <source>From your logo</source>
        <translation>D’après votre logo</translation>
    </message>
    <message>
        <source>Full size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Hosting · 1 year</source>
        <translation>Hébergement · 1 an</translation>
    </message>
    <message>
        <source>How amounts are written on this brand’s invoices. By default they follow each invoice’s language.</source>
        <translation>Comment les montants s’écrivent sur les factures de cette marque. Par défaut, ils suivent la langue de chaque facture.</translation>
    </message>
    <message>
        <source>How invoices from %@ look. Each brand can have its own.</source>
        <translation>L’aspect des factures de %@. Chaque marque peut avoir le sien.</translation>
    </message>
    <message>
        <source>Kelvo default</source>
        <translation>Par défaut de Kelvo</translation>
    </message>
    <message>
        <source>Layout</source>
        <translation>Mise en page</translation>
    </message>
    <message>
        <source>Look</source>
        <translation>Aspect</translation>
    </message>
    <message>
        <source>Next page</source>
        <translation>Page suivante</translation>
    </message>
    <message>
        <source>No logo yet. Invoices print the name.</source>
        <translation>Pas encore de logo. Les factures impriment le nom.</translation>
    </message>
    <message>
        <source>No logo, only an icon. Auto prints the name; Square prints the icon.</source>
        <translation>Pas de logo, seulement une icône. Auto imprime le nom ; Carré imprime l’icône.</translation>
    </message>
    <message>
        <source>Off because the logo already shows the name.</source>
        <translation>Désactivé, car le logo montre déjà le nom.</translation>
    </message>
    <message>
        <source>On invoices</source>
        <translation>Sur les factures</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
    <message>
        <source>Previous page</source>
        <translation>Page précédente</translation>
    </message>
    <message>
        <source>Printed at the bottom of every invoice, above the line. Leave empty for a thank-you with your email.</source>
        <translation>Imprimé en bas de chaque facture, au-dessus du trait. Laissez vide pour un remerciement avec votre e-mail.</translation>
    </message>
    <message>
        <source>Product photo session</source>
        <translation>Séance photo produits</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Exemple</translation>
    </message>
    <message>
        <source>Sample customer</source>
        <translation>Client exemple</translation>
    </message>
    <message>
        <source>Sample invoice</source>
        <translation>Facture exemple</translation>
    </message>
    <message>
        <source>Sample invoice · A4</source>
        <translation>Facture exemple · A4</translation>
    </message>
    <message>
        <source>Separators</source>
        <translation>Séparateurs</translation>
    </message>
    <message>
        <source>Show the brand name next to the logo</source>
        <translation>Afficher le nom de la marque à côté du logo</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>The app’s own screens keep Settings › Language &amp; region › Numbers.</source>
        <translation>Les écrans de l’app suivent Réglages › Langue et région › Nombres.</translation>
    </message>
    <message>
        <source>This style writes every invoice of %@ that way, whatever its language.</source>
        <translation>Ce style écrit ainsi chaque facture de %@, quelle que soit sa langue.</translation>
    </message>
    <message>
        <source>Turn off when your logo already spells the name.</source>
        <translation>Désactivez-le si votre logo écrit déjà le nom.</translation>
    </message>
    <message>
        <source>Under line</source>
        <translation>Sous la ligne</translation>
    </message>
    <message>
        <source>What each document is called in this language. The preview prints in it too. Leave empty for Kelvo’s word.</source>
        <translation>Le nom de chaque document dans cette langue. L’aperçu s’imprime aussi dans celle-ci. Laissez vide pour le mot de Kelvo.</translation>
    </message>
    <message>
        <source>e.g. Thank you for your business.</source>
        <translation>p. ex. Merci de votre confiance.</translation>
    </message>
    <message numerus="yes">
        <source>hrs</source>
        <translation>
            <numerusform>h</numerusform>
            <numerusform>h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>sessions</source>
        <translation>
            <numerusform>séance</numerusform>
            <numerusform>séances</numerusform>
        </translation>
    </message>
    <message>
        <source>· change in Text</source>
        <translation>· à changer dans Texte</translation>
    </message>
    <message>
        <source>“Faktur Pajak” is the official tax invoice issued through e-Faktur, and Kelvo never prints that title. Many businesses choose “Invoice” so customers don’t mix the two up.</source>
        <translation>« Faktur Pajak » est la facture fiscale officielle émise via e-Faktur, et Kelvo n’imprime jamais ce titre. Beaucoup d’entreprises choisissent « Invoice » pour que les clients ne confondent pas les deux.</translation>
    </message>
    <message>
        <source>Cost method: Average, from Investment settings. Oldest first would give a cost of %@ and a gain of %@.</source>
        <translation>Méthode de coût : moyenne, selon les réglages des placements. Plus anciennes d’abord donnerait un coût de %@ et une plus/moins-value de %@.</translation>
    </message>
    <message>
        <source>Cost method: Oldest first, from Investment settings. Average would give a cost of %@ and a gain of %@.</source>
        <translation>Méthode de coût : plus anciennes d’abord, selon les réglages des placements. La moyenne donnerait un coût de %@ et une plus/moins-value de %@.</translation>
    </message>
    <message>
        <source>Differs from the account balance by %@</source>
        <translation>Diffère du solde du compte de %@</translation>
    </message>
    <message>
        <source>Holdings</source>
        <translation>Positions</translation>
    </message>
    <message>
        <source>Its balance moves only through trades and month-end revaluation on Investments.</source>
        <translation>Son solde ne bouge que par les opérations et la réévaluation de fin de mois dans Placements.</translation>
    </message>
    <message>
        <source>Matches the account balance</source>
        <translation>Correspond au solde du compte</translation>
    </message>
    <message>
        <source>Open on Investments</source>
        <translation>Ouvrir dans Placements</translation>
    </message>
    <message>
        <source>Choose icon</source>
        <translation>Choisir une icône</translation>
    </message>
    <message>
        <source>No logo yet? Pick an icon and a color. You can upload an image anytime.</source>
        <translation>Pas encore de logo ? Choisissez une icône et une couleur. Vous pourrez importer une image à tout moment.</translation>
    </message>
    <message>
        <source>PNG, JPG or SVG, square works best. Shown in the sidebar, on invoices and on reports. Drop a file here too.</source>
        <translation>PNG, JPG ou SVG, un format carré convient le mieux. Affiché dans la barre latérale, sur les factures et dans les rapports. Vous pouvez aussi déposer un fichier ici.</translation>
    </message>
    <message>
        <source>Upload image</source>
        <translation>Importer une image</translation>
    </message>
    <message>
        <source>%@ uses cost by default, set in Investment settings. Cost stays at what you paid until it’s sold.</source>
        <translation>%@ : évaluation au coût par défaut, réglée dans Réglages des placements. Le coût reste ce que vous avez payé jusqu’à la vente.</translation>
    </message>
    <message>
        <source>%@ uses market value by default, set in Investment settings. Market value is revalued at each month end.</source>
        <translation>%@ : évaluation à la valeur de marché par défaut, réglée dans Réglages des placements. Elle est réévaluée à chaque fin de mois.</translation>
    </message>
    <message>
        <source>Boxed, amount in words</source>
        <translation>Encadré, montant en lettres</translation>
    </message>
    <message>
        <source>Brand colour band</source>
        <translation>Bandeau couleur de marque</translation>
    </message>
    <message>
        <source>Compact, many lines</source>
        <translation>Compact, beaucoup de lignes</translation>
    </message>
    <message>
        <source>Ruled and neutral</source>
        <translation>Filets et sobriété</translation>
    </message>
    <message>
        <source>Serif, lots of space</source>
        <translation>Empattements, beaucoup d’air</translation>
    </message>
    <message>
        <source>%@ is reading the report…</source>
        <translation>%@ lit le rapport…</translation>
    </message>
    <message>
        <source>Analysis [report]</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Chat [report]</source>
        <translation>Discussion</translation>
    </message>
    <message>
        <source>Get a plain-language read of this report</source>
        <translation>Obtenez une lecture claire de ce rapport</translation>
    </message>
    <message>
        <source>Include in export</source>
        <translation>Inclure dans l’export</translation>
    </message>
    <message>
        <source>Regenerate</source>
        <translation>Régénérer</translation>
    </message>
    <message>
        <source>Replaces this analysis, including your edits</source>
        <translation>Remplace cette analyse, y compris vos modifications</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>What changed, what to watch and what to do next. You can edit it, and include it in the PDF.</source>
        <translation>Ce qui a changé, ce qu’il faut surveiller et ce qu’il faut faire ensuite. Vous pouvez le modifier et l’inclure dans le PDF.</translation>
    </message>
    <message>
        <source>What’s sent</source>
        <translation>Ce qui est envoyé</translation>
    </message>
    <message>
        <source>Any other MCP app</source>
        <translation>Toute autre app MCP</translation>
    </message>
    <message>
        <source>Connect an app</source>
        <translation>Connecter une app</translation>
    </message>
    <message>
        <source>Connect once: agents reach every workspace in your list, so switching books never needs a reconnect. Each app can have full access, read only, or be off.</source>
        <translation>Connectez une seule fois : les agents atteignent chaque espace de travail de votre liste, changer de livres ne demande donc jamais de reconnexion. Chaque app peut avoir un accès complet, en lecture seule, ou être désactivée.</translation>
    </message>
    <message>
        <source>Hidden from agents</source>
        <translation>Masqué aux agents</translation>
    </message>
    <message>
        <source>Hide setup</source>
        <translation>Masquer la configuration</translation>
    </message>
    <message>
        <source>Lines in these accounts show only totals to agents</source>
        <translation>Les lignes de ces comptes ne montrent que des totaux aux agents</translation>
    </message>
    <message>
        <source>No app has connected yet. Use “Connect an app”, then ask it something about your books.</source>
        <translation>Aucune app ne s’est encore connectée. Utilisez « Connecter une app », puis posez-lui une question sur vos livres.</translation>
    </message>
    <message>
        <source>Compare: [report]</source>
        <translation>Comparer :</translation>
    </message>
    <message>
        <source>Like-for-like dates: a period still running is compared with the same number of days.</source>
        <translation>Dates comparables : une période en cours est comparée au même nombre de jours.</translation>
    </message>
    <message>
        <source>Don’t import</source>
        <translation>Ne pas importer</translation>
    </message>
    <message>
        <source>Accounts Payable</source>
        <translation>Dettes fournisseurs</translation>
    </message>
    <message>
        <source>Accounts Receivable</source>
        <translation>Créances clients</translation>
    </message>
    <message>
        <source>Accrued expenses</source>
        <translation>Charges à payer</translation>
    </message>
    <message>
        <source>Accumulated depreciation</source>
        <translation>Amortissements cumulés</translation>
    </message>
    <message>
        <source>Bank fees</source>
        <translation>Frais bancaires</translation>
    </message>
    <message>
        <source>Cash on hand</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Client work</source>
        <translation>Prestations de services</translation>
    </message>
    <message>
        <source>Contractors</source>
        <translation>Sous-traitance</translation>
    </message>
    <message>
        <source>Cost of goods sold</source>
        <translation>Coût des marchandises vendues</translation>
    </message>
    <message>
        <source>Credit card</source>
        <translation>Carte de crédit</translation>
    </message>
    <message>
        <source>Current assets</source>
        <translation>Actif circulant</translation>
    </message>
    <message>
        <source>Current liabilities</source>
        <translation>Dettes à court terme</translation>
    </message>
    <message>
        <source>Customer deposits</source>
        <translation>Acomptes clients</translation>
    </message>
    <message>
        <source>Depreciation</source>
        <translation>Dotations aux amortissements</translation>
    </message>
    <message>
        <source>Equipment</source>
        <translation>Matériel</translation>
    </message>
    <message>
        <source>Exempt</source>
        <translation>Exonéré</translation>
    </message>
    <message>
        <source>Exempt or zero-rated</source>
        <translation>Exonéré ou taux zéro</translation>
    </message>
    <message>
        <source>Fixed assets</source>
        <translation>Immobilisations</translation>
    </message>
    <message>
        <source>Foreign exchange gain/loss</source>
        <translation>Gains et pertes de change</translation>
    </message>
    <message>
        <source>Home office</source>
        <translation>Bureau à domicile</translation>
    </message>
    <message>
        <source>Inventory</source>
        <translation>Stocks</translation>
    </message>
    <message>
        <source>Learning &amp; books</source>
        <translation>Formation et documentation</translation>
    </message>
    <message>
        <source>Marketing</source>
        <translation>Marketing</translation>
    </message>
    <message>
        <source>Other expenses</source>
        <translation>Autres charges</translation>
    </message>
    <message>
        <source>Owner’s Equity</source>
        <translation>Capital</translation>
    </message>
    <message>
        <source>Owner’s drawings</source>
        <translation>Prélèvements de l’exploitant</translation>
    </message>
    <message>
        <source>Payment processing fees</source>
        <translation>Frais de paiement</translation>
    </message>
    <message>
        <source>Payroll</source>
        <translation>Salaires</translation>
    </message>
    <message>
        <source>Prepaid expenses</source>
        <translation>Charges constatées d’avance</translation>
    </message>
    <message>
        <source>Product sales</source>
        <translation>Ventes de marchandises</translation>
    </message>
    <message>
        <source>Professional fees</source>
        <translation>Honoraires</translation>
    </message>
    <message>
        <source>Rent &amp; office</source>
        <translation>Loyer et bureau</translation>
    </message>
    <message>
        <source>Rent &amp; storage</source>
        <translation>Loyer et stockage</translation>
    </message>
    <message>
        <source>Retained Earnings</source>
        <translation>Report à nouveau</translation>
    </message>
    <message>
        <source>Sales tax payable</source>
        <translation>Taxe sur les ventes à payer</translation>
    </message>
    <message>
        <source>Shipping &amp; fulfilment</source>
        <translation>Expédition et logistique</translation>
    </message>
    <message>
        <source>Shipping charged</source>
        <translation>Frais de port facturés</translation>
    </message>
    <message>
        <source>Software &amp; subscriptions</source>
        <translation>Logiciels et abonnements</translation>
    </message>
    <message>
        <source>Travel</source>
        <translation>Déplacements</translation>
    </message>
    <message>
        <source>VAT on purchases</source>
        <translation>TVA déductible</translation>
    </message>
    <message>
        <source>VAT on sales</source>
        <translation>TVA collectée</translation>
    </message>
    <message>
        <source>VAT payable</source>
        <translation>TVA à décaisser</translation>
    </message>
    <message>
        <source>%@ has credit notes. Void them first.</source>
        <translation>%@ a des avoirs. Annulez-les d’abord.</translation>
    </message>
    <message>
        <source>%@ has payments. Credit it instead, or remove its payments first.</source>
        <translation>%@ a des paiements. Émettez plutôt un avoir, ou retirez d’abord ses paiements.</translation>
    </message>
    <message>
        <source>%@ is issued, so it can’t be changed. Void it and draft a new one.</source>
        <translation>%@ est émise et ne peut donc pas être modifiée. Annulez-la et rédigez-en une nouvelle.</translation>
    </message>
    <message>
        <source>%@ is posted. Move it to another account or void it and record a new one; you can also edit it in Transactions.</source>
        <translation>%@ est comptabilisée. Déplacez-la vers un autre compte, ou annulez-la et enregistrez-en une nouvelle ; vous pouvez aussi la modifier dans Opérations.</translation>
    </message>
    <message>
        <source>%@ is turned off for these books. You can turn it on in Settings → AI agents.</source>
        <translation>%@ est désactivé pour ces livres. Vous pouvez l’activer dans Réglages → Agents IA.</translation>
    </message>
    <message>
        <source>%@ isn’t allowed to change this part of the books. You can allow it in Settings → AI agents.</source>
        <translation>%@ n’est pas autorisé à modifier cette partie des livres. Vous pouvez l’autoriser dans Réglages → Agents IA.</translation>
    </message>
    <message>
        <source>%@ isn’t issued. Delete the draft instead.</source>
        <translation>%@ n’est pas émise. Supprimez plutôt le brouillon.</translation>
    </message>
    <message>
        <source>Attach a file</source>
        <translation>Joindre un fichier</translation>
    </message>
    <message>
        <source>Create a workspace</source>
        <translation>Créer un espace de travail</translation>
    </message>
    <message>
        <source>Credit an invoice or bill</source>
        <translation>Émettre un avoir sur une facture ou une facture fournisseur</translation>
    </message>
    <message>
        <source>Delete a brand</source>
        <translation>Supprimer une marque</translation>
    </message>
    <message>
        <source>Delete a draft entry</source>
        <translation>Supprimer une écriture brouillon</translation>
    </message>
    <message>
        <source>Delete a draft invoice or bill</source>
        <translation>Supprimer une facture ou facture fournisseur brouillon</translation>
    </message>
    <message>
        <source>Draft a journal entry</source>
        <translation>Rédiger une écriture de journal</translation>
    </message>
    <message>
        <source>Draft an invoice or bill</source>
        <translation>Rédiger une facture ou une facture fournisseur</translation>
    </message>
    <message>
        <source>Edit a draft entry</source>
        <translation>Modifier une écriture brouillon</translation>
    </message>
    <message>
        <source>Edit a draft invoice or bill</source>
        <translation>Modifier une facture ou facture fournisseur brouillon</translation>
    </message>
    <message>
        <source>Export a PDF</source>
        <translation>Exporter un PDF</translation>
    </message>
    <message>
        <source>File a tax return</source>
        <translation>Déposer une déclaration</translation>
    </message>
    <message>
        <source>Invoice a sale</source>
        <translation>Facturer une vente</translation>
    </message>
    <message>
        <source>Issue an invoice or bill</source>
        <translation>Émettre une facture ou enregistrer une facture fournisseur</translation>
    </message>
    <message>
        <source>List accounts</source>
        <translation>Lister les comptes</translation>
    </message>
    <message>
        <source>List brands</source>
        <translation>Lister les marques</translation>
    </message>
    <message>
        <source>List contacts</source>
        <translation>Lister les contacts</translation>
    </message>
    <message>
        <source>List holdings</source>
        <translation>Lister les positions</translation>
    </message>
    <message>
        <source>List import rules</source>
        <translation>Lister les règles d’importation</translation>
    </message>
    <message>
        <source>List invoices and bills</source>
        <translation>Lister les factures et factures fournisseurs</translation>
    </message>
    <message>
        <source>List recent changes</source>
        <translation>Lister les modifications récentes</translation>
    </message>
    <message>
        <source>List recurring items</source>
        <translation>Lister les éléments récurrents</translation>
    </message>
    <message>
        <source>List requests</source>
        <translation>Lister les demandes</translation>
    </message>
    <message>
        <source>List what’s coming up</source>
        <translation>Lister ce qui arrive</translation>
    </message>
    <message>
        <source>List workspaces</source>
        <translation>Lister les espaces de travail</translation>
    </message>
    <message>
        <source>The tool’s reason, in English:</source>
        <translation>La raison donnée par l’outil, en anglais :</translation>
    </message>
    <message>
        <source>Pay a tax return</source>
        <translation>Payer une déclaration</translation>
    </message>
    <message>
        <source>Post an entry</source>
        <translation>Comptabiliser une écriture</translation>
    </message>
    <message>
        <source>Propose a setup</source>
        <translation>Proposer une configuration</translation>
    </message>
    <message>
        <source>Read a reconciliation</source>
        <translation>Lire un rapprochement</translation>
    </message>
    <message>
        <source>Read an account’s ledger</source>
        <translation>Lire le grand livre d’un compte</translation>
    </message>
    <message>
        <source>Read goals and budgets</source>
        <translation>Lire les objectifs et budgets</translation>
    </message>
    <message>
        <source>Read tax returns</source>
        <translation>Lire les déclarations fiscales</translation>
    </message>
    <message>
        <source>Read the setup</source>
        <translation>Lire la configuration</translation>
    </message>
    <message>
        <source>Read the tax summary</source>
        <translation>Lire le récapitulatif fiscal</translation>
    </message>
    <message>
        <source>Recategorize an entry</source>
        <translation>Recatégoriser une écriture</translation>
    </message>
    <message>
        <source>Reconcile an account</source>
        <translation>Rapprocher un compte</translation>
    </message>
    <message>
        <source>Record a payment</source>
        <translation>Enregistrer un paiement</translation>
    </message>
    <message>
        <source>Record a refund</source>
        <translation>Enregistrer un remboursement</translation>
    </message>
    <message>
        <source>Record a trade</source>
        <translation>Enregistrer une opération</translation>
    </message>
    <message>
        <source>Record journal entries</source>
        <translation>Enregistrer des écritures de journal</translation>
    </message>
    <message>
        <source>Record transactions</source>
        <translation>Enregistrer des opérations</translation>
    </message>
    <message>
        <source>Remove a payment</source>
        <translation>Retirer un paiement</translation>
    </message>
    <message>
        <source>Rename a holding</source>
        <translation>Renommer une position</translation>
    </message>
    <message>
        <source>Rename an account group</source>
        <translation>Renommer un groupe de comptes</translation>
    </message>
    <message>
        <source>Revalue holdings</source>
        <translation>Réévaluer les positions</translation>
    </message>
    <message>
        <source>Run a report</source>
        <translation>Lancer un rapport</translation>
    </message>
    <message>
        <source>Save a brand</source>
        <translation>Enregistrer une marque</translation>
    </message>
    <message>
        <source>Save a budget</source>
        <translation>Enregistrer un budget</translation>
    </message>
    <message>
        <source>Save a contact</source>
        <translation>Enregistrer un contact</translation>
    </message>
    <message>
        <source>Save a goal</source>
        <translation>Enregistrer un objectif</translation>
    </message>
    <message>
        <source>Save a holding</source>
        <translation>Enregistrer une position</translation>
    </message>
    <message>
        <source>Save a recurring item</source>
        <translation>Enregistrer un élément récurrent</translation>
    </message>
    <message>
        <source>Save a scenario</source>
        <translation>Enregistrer un scénario</translation>
    </message>
    <message>
        <source>Save an account</source>
        <translation>Enregistrer un compte</translation>
    </message>
    <message>
        <source>Save an import rule</source>
        <translation>Enregistrer une règle d’importation</translation>
    </message>
    <message>
        <source>Search entries</source>
        <translation>Rechercher des écritures</translation>
    </message>
    <message>
        <source>Set an exchange rate</source>
        <translation>Définir un taux de change</translation>
    </message>
    <message>
        <source>Set prices</source>
        <translation>Définir les cours</translation>
    </message>
    <message>
        <source>That change is no longer waiting.</source>
        <translation>Cette modification n’est plus en attente.</translation>
    </message>
    <message>
        <source>The chat is in Ask only mode, so it can read the books but not change them. Switch the mode to let it make this change.</source>
        <translation>Le chat est en mode Questions seulement : il peut lire les livres mais pas les modifier. Changez de mode pour qu’il puisse faire cette modification.</translation>
    </message>
    <message>
        <source>The stored request of this change can’t be read, so it wasn’t carried out. Decline it and ask for it again.</source>
        <translation>La demande enregistrée de cette modification est illisible, elle n’a donc pas été effectuée. Refusez-la et redemandez-la.</translation>
    </message>
    <message>
        <source>There’s no %@ exchange rate. Add one in Settings → Currencies.</source>
        <translation>Il n’y a pas de taux de change pour %@. Ajoutez-en un dans Réglages → Devises.</translation>
    </message>
    <message>
        <source>Update a quote</source>
        <translation>Mettre à jour un devis</translation>
    </message>
    <message>
        <source>Update the setup</source>
        <translation>Mettre à jour la configuration</translation>
    </message>
    <message>
        <source>Void an entry</source>
        <translation>Annuler une écriture</translation>
    </message>
    <message>
        <source>Void an invoice or bill</source>
        <translation>Annuler une facture ou une facture fournisseur</translation>
    </message>
    <message>
        <source>Workspace file · %@</source>
        <translation>Fichier d’espace de travail · %@</translation>
    </message>
    <message>
        <source>%@m %@s</source>
        <translation>%@ min %@ s</translation>
    </message>
    <message>
        <source>%@s</source>
        <translation>%@ s</translation>
    </message>
    <message>
        <source>Issue %@</source>
        <translation>Émettre %@</translation>
    </message>
    <message>
        <source>Make a paid invoice for %@ and void the sale</source>
        <translation>Créer une facture payée pour %@ et annuler la vente</translation>
    </message>
    <message>
        <source>Post %@</source>
        <translation>Comptabiliser %@</translation>
    </message>
    <message>
        <source>Record the payment of %@ in full</source>
        <translation>Enregistrer le paiement intégral de %@</translation>
    </message>
    <message>
        <source>Save the contact “%@”</source>
        <translation>Enregistrer le contact « %@ »</translation>
    </message>
    <message>
        <source>Void %@</source>
        <translation>Annuler %@</translation>
    </message>
    <message>
        <source>Add the brand “%@”</source>
        <translation>Ajouter la marque « %@ »</translation>
    </message>
    <message>
        <source>Add the holding “%@”</source>
        <translation>Ajouter la position « %@ »</translation>
    </message>
    <message>
        <source>Budget %@ a month for %@</source>
        <translation>Budgéter %@ par mois pour %@</translation>
    </message>
    <message>
        <source>Buy %@ %@ at %@</source>
        <translation>Acheter %@ %@ à %@</translation>
    </message>
    <message>
        <source>Change draft %@</source>
        <translation>Modifier le brouillon %@</translation>
    </message>
    <message>
        <source>Change the brand “%@”</source>
        <translation>Modifier la marque « %@ »</translation>
    </message>
    <message>
        <source>Change the holding “%@”</source>
        <translation>Modifier la position « %@ »</translation>
    </message>
    <message>
        <source>Delete draft %@</source>
        <translation>Supprimer le brouillon %@</translation>
    </message>
    <message>
        <source>Delete the brand “%@”</source>
        <translation>Supprimer la marque « %@ »</translation>
    </message>
    <message>
        <source>Import rule: “%@” goes to %@</source>
        <translation>Règle d’importation : « %@ » va dans %@</translation>
    </message>
    <message>
        <source>Import trades from %@</source>
        <translation>Importer des opérations depuis %@</translation>
    </message>
    <message>
        <source>Mark quote %@ declined</source>
        <translation>Marquer le devis %@ comme refusé</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed with nothing to pay</source>
        <translation>Marquer la déclaration %@ du %@ comme déposée, rien à payer</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, not paid yet</source>
        <translation>Marquer la déclaration %@ du %@ comme déposée, pas encore payée</translation>
    </message>
    <message>
        <source>Mark the %@ return from %@ filed, paid by %@</source>
        <translation>Marquer la déclaration %@ du %@ comme déposée, payée par %@</translation>
    </message>
    <message>
        <source>Move %@ from %@ to %@</source>
        <translation>Déplacer %@ de %@ vers %@</translation>
    </message>
    <message>
        <source>Pay the %@ return from %@ from %@</source>
        <translation>Payer la déclaration %@ du %@ depuis %@</translation>
    </message>
    <message>
        <source>Pay %@ on the %@ return from %@ from %@</source>
        <translation>Payer %@ sur la déclaration %@ du %@ depuis %@</translation>
    </message>
    <message>
        <source>Record a fee of %@ on %@</source>
        <translation>Enregistrer des frais de %@ sur %@</translation>
    </message>
    <message>
        <source>Record a payment of %@ on %@</source>
        <translation>Enregistrer un paiement de %@ sur %@</translation>
    </message>
    <message>
        <source>Record a refund of %@ on %@</source>
        <translation>Enregistrer un remboursement de %@ sur %@</translation>
    </message>
    <message>
        <source>Record income of %@ from %@</source>
        <translation>Enregistrer un revenu de %@ provenant de %@</translation>
    </message>
    <message>
        <source>Record the refund due on %@</source>
        <translation>Enregistrer le remboursement dû sur %@</translation>
    </message>
    <message>
        <source>Remove a payment from %@</source>
        <translation>Retirer un paiement de %@</translation>
    </message>
    <message>
        <source>Remove the goal “%@”</source>
        <translation>Retirer l’objectif « %@ »</translation>
    </message>
    <message>
        <source>Remove the import rule “%@”</source>
        <translation>Retirer la règle d’importation « %@ »</translation>
    </message>
    <message>
        <source>Remove the name “%@”</source>
        <translation>Retirer le nom « %@ »</translation>
    </message>
    <message>
        <source>Rename “%@” to “%@”</source>
        <translation>Renommer « %@ » en « %@ »</translation>
    </message>
    <message>
        <source>Reopen quote %@</source>
        <translation>Rouvrir le devis %@</translation>
    </message>
    <message>
        <source>Revalue investments at %@ prices</source>
        <translation>Réévaluer les placements aux cours du %@</translation>
    </message>
    <message>
        <source>Revalue investments at today’s prices</source>
        <translation>Réévaluer les placements aux cours du jour</translation>
    </message>
    <message>
        <source>Save the goal “%@”</source>
        <translation>Enregistrer l’objectif « %@ »</translation>
    </message>
    <message>
        <source>Save the recurring item “%@”</source>
        <translation>Enregistrer l’élément récurrent « %@ »</translation>
    </message>
    <message>
        <source>Save the scenario “%@”</source>
        <translation>Enregistrer le scénario « %@ »</translation>
    </message>
    <message>
        <source>Sell %@ %@ at %@</source>
        <translation>Vendre %@ %@ à %@</translation>
    </message>
    <message numerus="yes">
        <source>Set prices for %@ holdings</source>
        <translation>
            <numerusform>Définir le cours de %@ position</numerusform>
            <numerusform>Définir les cours de %@ positions</numerusform>
        </translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ on %@</source>
        <translation>Fixer le taux de %@ à %@ par %@ au %@</translation>
    </message>
    <message>
        <source>Turn quote %@ into an invoice</source>
        <translation>Transformer le devis %@ en facture</translation>
    </message>
    <message>
        <source>A backup was just made. Wait a moment and try again.</source>
        <translation>Une sauvegarde vient d’être faite. Patientez un instant puis réessayez.</translation>
    </message>
    <message>
        <source>Couldn’t save your changes. They’re kept here until a save works.</source>
        <translation>Impossible d’enregistrer vos modifications. Elles sont conservées ici jusqu’à ce qu’un enregistrement réussisse.</translation>
    </message>
    <message>
        <source>Import trades from a CSV file</source>
        <translation>Importer des opérations depuis un fichier CSV</translation>
    </message>
    <message>
        <source>Nothing used yet this month. Each provider and app you chat with shows here with its messages and costs.</source>
        <translation>Rien d’utilisé ce mois-ci pour l’instant. Chaque fournisseur et chaque app avec lesquels vous discutez apparaissent ici avec leurs messages et leurs coûts.</translation>
    </message>
    <message>
        <source>Set the %@ rate to %@ per %@ today</source>
        <translation>Fixer aujourd’hui le taux de %@ à %@ par %@</translation>
    </message>
    <message>
        <source>The service couldn’t be reached. Check the base URL and this computer’s internet connection, then try again.</source>
        <translation>Le service est injoignable. Vérifiez l’URL de base et la connexion internet de cet ordinateur, puis réessayez.</translation>
    </message>
    <message>
        <source>Bank code</source>
        <translation>Code banque</translation>
    </message>
    <message>
        <source>Branch code</source>
        <translation>Code guichet</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@</source>
        <translation>Dt %@ · Cr %@</translation>
    </message>
    <message>
        <source>Dr %@ · Cr %@, %@</source>
        <translation>Dt %@ · Cr %@, %@</translation>
    </message>
    <message>
        <source>Routing</source>
        <translation>Numéro de routage</translation>
    </message>
    <message>
        <source>Sort code</source>
        <translation>Code de tri</translation>
    </message>
    <message>
        <source>Cost of sales</source>
        <translation>Coût des ventes</translation>
    </message>
    <message>
        <source>Long-term liabilities</source>
        <translation>Dettes à long terme</translation>
    </message>
    <message>
        <source>Operating income</source>
        <translation>Produits d’exploitation</translation>
    </message>
    <message>
        <source>Other assets</source>
        <translation>Autres actifs</translation>
    </message>
    <message>
        <source>%@ has entries, so it can be archived but not deleted.</source>
        <translation>%@ a des écritures : il peut être archivé, mais pas supprimé.</translation>
    </message>
    <message>
        <source>%@ is posted. Posted entries can’t be edited or deleted.</source>
        <translation>%@ est comptabilisée. Les écritures comptabilisées ne peuvent être ni modifiées ni supprimées.</translation>
    </message>
    <message>
        <source>Account code %@ is already used.</source>
        <translation>Le numéro de compte %@ est déjà utilisé.</translation>
    </message>
    <message>
        <source>%@ can’t be the payables account bills post to.</source>
        <translation>%@ ne peut pas être le compte fournisseurs sur lequel les factures fournisseurs sont comptabilisées.</translation>
    </message>
    <message>
        <source>%@ can’t be the receivables account invoices post to.</source>
        <translation>%@ ne peut pas être le compte clients sur lequel les factures sont comptabilisées.</translation>
    </message>
    <message>
        <source>%@ can’t be where exchange gains and losses are booked.</source>
        <translation>%@ ne peut pas être le compte où sont comptabilisés les gains et pertes de change.</translation>
    </message>
    <message>
        <source>%@ can’t be your only bank account.</source>
        <translation>%@ ne peut pas être votre seul compte bancaire.</translation>
    </message>
    <message>
        <source>%@ is the payables account bills post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ est le compte fournisseurs sur lequel les factures fournisseurs sont comptabilisées : il ne peut donc pas être supprimé, archivé ni changé de type. Choisissez d’abord un autre compte pour ce rôle dans son formulaire de compte.</translation>
    </message>
    <message>
        <source>%@ is the receivables account invoices post to, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ est le compte clients sur lequel les factures sont comptabilisées : il ne peut donc pas être supprimé, archivé ni changé de type. Choisissez d’abord un autre compte pour ce rôle dans son formulaire de compte.</translation>
    </message>
    <message>
        <source>%@ is where exchange gains and losses are booked, so it can’t be deleted, archived or changed to another type. Choose another account for this job in its account form first.</source>
        <translation>%@ est le compte où sont comptabilisés les gains et pertes de change : il ne peut donc pas être supprimé, archivé ni changé de type. Choisissez d’abord un autre compte pour ce rôle dans son formulaire de compte.</translation>
    </message>
    <message>
        <source>%@ is your only bank account, so it can’t be deleted, archived or changed to another type. Add another bank account first.</source>
        <translation>%@ est votre seul compte bancaire : il ne peut donc pas être supprimé, archivé ni changé de type. Ajoutez d’abord un autre compte bancaire.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ price is %1$ld days old</source>
        <translation>
            <numerusform>Le cours de %2$@ date de %1$ld jour</numerusform>
            <numerusform>Le cours de %2$@ date de %1$ld jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries against the statement</source>
        <translation>
            <numerusform>%2$@ a coché %1$ld écriture d’après le relevé</numerusform>
            <numerusform>%2$@ a coché %1$ld écritures d’après le relevé</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ ticked %1$ld entries that match %3$@</source>
        <translation>
            <numerusform>%2$@ a coché %1$ld écriture correspondant à %3$@</numerusform>
            <numerusform>%2$@ a coché %1$ld écritures correspondant à %3$@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Due %2$@ · %1$ld days late</source>
        <translation>
            <numerusform>Échéance %2$@ · %1$ld jour de retard</numerusform>
            <numerusform>Échéance %2$@ · %1$ld jours de retard</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reached on %2$@, %1$ld days before the deadline. It has stayed there since.</source>
        <translation>
            <numerusform>Atteint le %2$@, %1$ld jour avant l’échéance. Il s’y est maintenu depuis.</numerusform>
            <numerusform>Atteint le %2$@, %1$ld jours avant l’échéance. Il s’y est maintenu depuis.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Use %2$@ · reads %1$ld rows</source>
        <translation>
            <numerusform>Utiliser %2$@ · lit %1$ld ligne</numerusform>
            <numerusform>Utiliser %2$@ · lit %1$ld lignes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Your saved choices for %2$@ read 0 of %1$ld rows</source>
        <translation>
            <numerusform>Vos choix enregistrés pour %2$@ lisent 0 ligne sur %1$ld</numerusform>
            <numerusform>Vos choix enregistrés pour %2$@ lisent 0 ligne sur %1$ld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>“%2$@” is already used by %1$ld holdings: the two become one.</source>
        <translation>
            <numerusform>« %2$@ » est déjà utilisé par %1$ld position : les deux n’en font plus qu’un.</numerusform>
            <numerusform>« %2$@ » est déjà utilisé par %1$ld positions : les deux n’en font plus qu’un.</numerusform>
        </translation>
    </message>
    <message>
        <source>Offset account</source>
        <translation>Compte de contrepartie</translation>
    </message>
    <message>
        <source>%ld pt</source>
        <translation>%ld pt</translation>
    </message>
    <message>
        <source>Check the base URL. It usually ends in %@, and Kelvo adds the rest.</source>
        <translation>Vérifiez l’URL de base. Elle se termine en général par %@, et Kelvo ajoute le reste.</translation>
    </message>
    <message>
        <source>Kelvo adds %@ and %@ to it.</source>
        <translation>Kelvo y ajoute %@ et %@.</translation>
    </message>
    <message numerus="yes">
        <source>days [terms]</source>
        <translation>
            <numerusform>jour</numerusform>
            <numerusform>jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld contacts</source>
        <translation>
            <numerusform>%2$ld sur %1$ld contact</numerusform>
            <numerusform>%2$ld sur %1$ld contacts</numerusform>
        </translation>
    </message>
    <message>
        <source>Void [void button]</source>
        <translation>Annuler le document</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ coins</source>
        <translation>
            <numerusform>%2$@ jeton</numerusform>
            <numerusform>%2$@ jetons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ oz</source>
        <translation>
            <numerusform>%2$@ oz</numerusform>
            <numerusform>%2$@ oz</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ properties</source>
        <translation>
            <numerusform>%2$@ bien</numerusform>
            <numerusform>%2$@ biens</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ shares</source>
        <translation>
            <numerusform>%2$@ action</numerusform>
            <numerusform>%2$@ actions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ units</source>
        <translation>
            <numerusform>%2$@ part</numerusform>
            <numerusform>%2$@ parts</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ldM</source>
        <translation>
            <numerusform>%ld m</numerusform>
            <numerusform>%ld m</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>days [unit]</source>
        <translation>
            <numerusform>jour</numerusform>
            <numerusform>jours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>months [unit]</source>
        <translation>
            <numerusform>mois</numerusform>
            <numerusform>mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>weeks [unit]</source>
        <translation>
            <numerusform>semaine</numerusform>
            <numerusform>semaines</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>years [unit]</source>
        <translation>
            <numerusform>an</numerusform>
            <numerusform>ans</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>… last %2$@ · %1$ld runs</source>
        <translation>
            <numerusform>… dernière %2$@ · %1$ld exécution</numerusform>
            <numerusform>… dernière %2$@ · %1$ld exécutions</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld changes on</source>
        <translation>
            <numerusform>%2$ld sur %1$ld changement activé</numerusform>
            <numerusform>%2$ld sur %1$ld changements activés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Create %2$ld due from %1$ld items</source>
        <translation>
            <numerusform>Créer %2$ld dus pour %1$ld élément</numerusform>
            <numerusform>Créer %2$ld dus pour %1$ld éléments</numerusform>
        </translation>
    </message>
    <message>
        <source>Split · %@ %@</source>
        <translation>Répartie · %@ %@</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in %@, or post an adjustment in an open month.</source>
        <translation>Livres clôturés jusqu’au %@. Ces lignes ne peuvent plus changer. Pour en corriger une, rouvrez la période dans %@, ou passez un ajustement dans un mois ouvert.</translation>
    </message>
    <message>
        <source>Fiscal year %@ · %@</source>
        <translation>Exercice %@ · %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld accounts match · %3$ld hidden</source>
        <translation>
            <numerusform>%2$ld compte sur %1$ld correspond · %3$ld masqués</numerusform>
            <numerusform>%2$ld comptes sur %1$ld correspondent · %3$ld masqués</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries</source>
        <translation>
            <numerusform>%2$ld écriture sur %1$ld</numerusform>
            <numerusform>%2$ld écritures sur %1$ld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld lines match “%3$@”</source>
        <translation>
            <numerusform>%2$ld ligne sur %1$ld correspond à « %3$@ »</numerusform>
            <numerusform>%2$ld lignes sur %1$ld correspondent à « %3$@ »</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ only holds %1$ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>%2$@ ne contient qu’une écriture annulée. Elle ne compte pas dans les soldes et reste visible, barrée, dans Opérations (Afficher les annulées).</numerusform>
            <numerusform>%2$@ ne contient que %1$ld écritures annulées. Elles ne comptent pas dans les soldes et restent visibles, barrées, dans Opérations (Afficher les annulées).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ is waiting for you: %1$ld changes</source>
        <translation>
            <numerusform>%2$@ vous attend : %1$ld modification</numerusform>
            <numerusform>%2$@ vous attend : %1$ld modifications</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ made %1$ld changes</source>
        <translation>
            <numerusform>%2$@ a fait %1$ld modification</numerusform>
            <numerusform>%2$@ a fait %1$ld modifications</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ per %@ [rate]</source>
        <translation>%@ pour %@</translation>
    </message>
    <message>
        <source>Spending on one account</source>
        <translation>Dépenses sur un compte</translation>
    </message>
    <message>
        <source>“%@”</source>
        <translation>« %@ »</translation>
    </message>
    <message>
        <source>Cash and bank</source>
        <translation>Trésorerie et banque</translation>
    </message>
    <message>
        <source>Credit cards</source>
        <translation>Cartes de crédit</translation>
    </message>
    <message numerus="yes">
        <source>+%ld more</source>
        <translation>
            <numerusform>+%ld de plus</numerusform>
            <numerusform>+%ld de plus</numerusform>
        </translation>
    </message>
    <message>
        <source>The invoice for %@ is ready as a draft</source>
        <translation>La facture pour %@ est prête en brouillon</translation>
    </message>
    <message>
        <source>The invoice is ready as a draft</source>
        <translation>La facture est prête en brouillon</translation>
    </message>
    <message>
        <source>Accepted · became a draft invoice</source>
        <translation>Accepté · devenu un brouillon de facture</translation>
    </message>
    <message>
        <source>turned into a draft invoice</source>
        <translation>transformé en brouillon de facture</translation>
    </message>
    <message>
        <source>A tax rate must be between 0 and 100 percent.</source>
        <translation>Un taux de taxe doit être compris entre 0 et 100 pour cent.</translation>
    </message>
    <message>
        <source>Tax code %@ is already used.</source>
        <translation>Le code de taxe %@ est déjà utilisé.</translation>
    </message>
    <message>
        <source>Statement layouts</source>
        <translation>Formats de relevés</translation>
    </message>
    <message>
        <source>Trade file layouts</source>
        <translation>Formats des fichiers d’opérations</translation>
    </message>
    <message>
        <source>CSV and Excel files</source>
        <translation>Fichiers CSV et Excel</translation>
    </message>
    <message>
        <source>the budget for %@</source>
        <translation>budget de %@</translation>
    </message>
    <message>
        <source>Approval of “%@”</source>
        <translation>Approbation de « %@ »</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it no longer holds books. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Un autre programme a modifié « %@ » sur le disque, et il ne contient plus de livres. Vos modifications sont conservées ici : enregistrez-les sous un autre nom avec Exporter une copie.</translation>
    </message>
    <message>
        <source>Uses %@ through %@. What it reads from these books is sent there.</source>
        <translation>Utilise %@ via %@. Ce qu’il lit de ces livres y est envoyé.</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <source>Enter a limit above zero.</source>
        <translation>Saisissez une limite supérieure à zéro.</translation>
    </message>
    <message>
        <source>Waiting for the keyring. If it asks for its password, type it there.</source>
        <translation>En attente du trousseau. S’il demande son mot de passe, saisissez-le dans sa fenêtre.</translation>
    </message>
    <message>
        <source>Connection failed</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>This picture file is incomplete: it ends before the picture does. Choose the whole file of your logo.</source>
        <translation>Ce fichier d’image est incomplet : il s’arrête avant la fin de l’image. Choisissez le fichier complet de votre logo.</translation>
    </message>
    <message>
        <source>Undoing would remove %1$@, which %2$@ still uses. Change or undo %2$@ first.</source>
        <translation>Annuler supprimerait %1$@, que %2$@ utilise encore. Modifiez ou annulez d’abord %2$@.</translation>
    </message>
    <message>
        <source>%@ is now the number of another record. Undoing this would give two records the same number.</source>
        <translation>%@ est désormais le numéro d’un autre enregistrement. Annuler ceci donnerait le même numéro à deux enregistrements.</translation>
    </message>
    <message>
        <source>Restored the backup of %@</source>
        <translation>Sauvegarde du %@ restaurée</translation>
    </message>
    <message>
        <source>Restored a backup</source>
        <translation>Une sauvegarde restaurée</translation>
    </message>
    <message>
        <source>Add an Accounts Payable account to the chart to save a repeating bill.</source>
        <translation>Ajoutez un compte Fournisseurs au plan comptable pour enregistrer une facture fournisseur récurrente.</translation>
    </message>
    <message>
        <source>Add an Accounts Receivable account to the chart to save a repeating invoice.</source>
        <translation>Ajoutez un compte Clients au plan comptable pour enregistrer une facture récurrente.</translation>
    </message>
    <message>
        <source>%@ has trades, so its type and currency can’t change.</source>
        <translation>%@ a des opérations, son type et sa devise ne peuvent donc pas changer.</translation>
    </message>
    <message>
        <source>It was deleted while this editor was open, so nothing was saved.</source>
        <translation>Il a été supprimé pendant que cet éditeur était ouvert, donc rien n’a été enregistré.</translation>
    </message>
    <message>
        <source>That account already has a limit.</source>
        <translation>Ce compte a déjà une limite.</translation>
    </message>
    <message>
        <source>A file of that name is already beside the PDF. The tax lines CSV takes its place.</source>
        <translation>Un fichier de ce nom se trouve déjà à côté du PDF. Le CSV des lignes de taxe prend sa place.</translation>
    </message>
    <message>
        <source>Plain text: the password protects the PDF only</source>
        <translation>Texte en clair : le mot de passe ne protège que le PDF</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Replace “%@”?</source>
        <translation>Remplacer « %@ » ?</translation>
    </message>
    <message>
        <source>This tax return was deleted, so there is nothing to export.</source>
        <translation>Cette déclaration a été supprimée, il n’y a donc rien à exporter.</translation>
    </message>
    <message numerus="yes">
        <source>Run %ld recurring items due by today?</source>
        <translation>
            <numerusform>Exécuter %ld élément récurrent échu à ce jour ?</numerusform>
            <numerusform>Exécuter %ld éléments récurrents échus à ce jour ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld are posted or issued at once; the rest become drafts.</source>
        <translation>
            <numerusform>%ld est comptabilisé ou émis aussitôt ; les autres deviennent des brouillons.</numerusform>
            <numerusform>%ld sont comptabilisés ou émis aussitôt ; les autres deviennent des brouillons.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>All %ld are posted or issued at once.</source>
        <translation>
            <numerusform>Il est comptabilisé ou émis aussitôt.</numerusform>
            <numerusform>Les %ld sont comptabilisés ou émis aussitôt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Run %ld items</source>
        <translation>
            <numerusform>Exécuter %ld élément</numerusform>
            <numerusform>Exécuter %ld éléments</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ pts vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ pts vs %1$ld mois précédent</numerusform>
            <numerusform>%2$@ pts vs %1$ld mois précédents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$@ vs prior %1$ld mo</source>
        <translation>
            <numerusform>%2$@ vs %1$ld mois précédent</numerusform>
            <numerusform>%2$@ vs %1$ld mois précédents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld-mo avg</source>
        <translation>
            <numerusform>Moy. %ld mois</numerusform>
            <numerusform>Moy. %ld mois</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft entries to confirm in Transactions</source>
        <translation>
            <numerusform>%ld brouillon d’écriture à confirmer dans Opérations</numerusform>
            <numerusform>%ld brouillons d’écriture à confirmer dans Opérations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries recorded now</source>
        <translation>
            <numerusform>%ld écriture enregistrée maintenant</numerusform>
            <numerusform>%ld écritures enregistrées maintenant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld invoices issued</source>
        <translation>
            <numerusform>%ld facture émise</numerusform>
            <numerusform>%ld factures émises</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld bills entered</source>
        <translation>
            <numerusform>%ld facture fournisseur saisie</numerusform>
            <numerusform>%ld factures fournisseur saisies</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld draft invoices or bills</source>
        <translation>
            <numerusform>%ld brouillon de facture ou facture fournisseur</numerusform>
            <numerusform>%ld brouillons de factures ou factures fournisseurs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>
            <numerusform>%ld écriture utilise ce compte (solde %@), il ne peut donc pas être supprimé. Archivez-le plutôt : son historique reste dans vos rapports.</numerusform>
            <numerusform>%ld écritures utilisent ce compte (solde %@), il ne peut donc pas être supprimé. Archivez-le plutôt : son historique reste dans vos rapports.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries are on this statement.</source>
        <translation>
            <numerusform>%2$ld sur %1$ld écriture figure sur ce relevé.</numerusform>
            <numerusform>%2$ld sur %1$ld écritures figurent sur ce relevé.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld months</source>
        <translation>
            <numerusform>%2$ld mois sur %1$ld</numerusform>
            <numerusform>%2$ld mois sur %1$ld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>
            <numerusform>%ld ligne du relevé n’a pas d’écriture (%@). Elle est dans le récapitulatif, prête à être ajoutée.</numerusform>
            <numerusform>%ld lignes du relevé n’ont pas d’écriture (%@). Elles sont dans le récapitulatif, prêtes à être ajoutées.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found %ld models at %@. Prices aren’t listed there: add them so costs and the monthly limit work.</source>
        <translation>
            <numerusform>%ld modèle trouvé chez %@. Les prix n’y figurent pas : ajoutez-les pour que les coûts et la limite mensuelle fonctionnent.</numerusform>
            <numerusform>%ld modèles trouvés chez %@. Les prix n’y figurent pas : ajoutez-les pour que les coûts et la limite mensuelle fonctionnent.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Found dates, descriptions and amounts in %2$ld of %1$ld rows</source>
        <translation>
            <numerusform>Dates, libellés et montants trouvés dans %2$ld ligne sur %1$ld</numerusform>
            <numerusform>Dates, libellés et montants trouvés dans %2$ld lignes sur %1$ld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Not listed: %ld holdings valued at cost (%@).</source>
        <translation>
            <numerusform>Non listée : %ld position évaluée au coût (%@).</numerusform>
            <numerusform>Non listées : %ld positions évaluées au coût (%@).</numerusform>
        </translation>
    </message>
    <message>
        <source>Settings sections</source>
        <translation>Sections des réglages</translation>
    </message>
    <message>
        <source>Discard your changes?</source>
        <translation>Abandonner vos modifications ?</translation>
    </message>
    <message>
        <source>What you typed hasn’t been saved.</source>
        <translation>Ce que vous avez saisi n’a pas été enregistré.</translation>
    </message>
    <message>
        <source>Type the payment terms as a whole number of days.</source>
        <translation>Saisissez les conditions de paiement en nombre entier de jours.</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ quote is written %@, not %@.</source>
        <translation>%@ fixe les séparateurs de toutes ses factures : ce devis en %@ s’écrit donc %@, et non %@.</translation>
    </message>
    <message>
        <source>This quote is in %@ and %@, so amounts are written %@.</source>
        <translation>Ce devis est en %@ et en %@ : les montants s’écrivent donc %@.</translation>
    </message>
    <message>
        <source>Rate [exchange]</source>
        <translation>Taux</translation>
    </message>
    <message>
        <source>Nothing was held to sell then. Is a buy missing from the file?</source>
        <translation>Rien n’était détenu à vendre alors. Manque-t-il un achat dans le fichier ?</translation>
    </message>
    <message>
        <source>Nothing held to sell on this date</source>
        <translation>Rien de détenu à vendre à cette date</translation>
    </message>
    <message>
        <source>Could not read the details of the file “%@”: %@.</source>
        <translation>Impossible de lire les détails du fichier « %@ » : %@.</translation>
    </message>
    <message>
        <source>Could not read the file “%@”: %@.</source>
        <translation>Impossible de lire le fichier « %@ » : %@.</translation>
    </message>
    <message>
        <source>Could not write the file “%@”: %@.</source>
        <translation>Impossible d’écrire le fichier « %@ » : %@.</translation>
    </message>
    <message>
        <source>a part of its path is a file, not a folder</source>
        <translation>une partie de son chemin est un fichier, pas un dossier</translation>
    </message>
    <message>
        <source>another program changed it while it was being read. Try again</source>
        <translation>un autre programme l’a modifié pendant sa lecture. Réessayez</translation>
    </message>
    <message>
        <source>it is a folder</source>
        <translation>c’est un dossier</translation>
    </message>
    <message>
        <source>it is a folder, a pipe or a device, not a file, so it was not read</source>
        <translation>c’est un dossier, un tube ou un périphérique, pas un fichier : il n’a donc pas été lu</translation>
    </message>
    <message>
        <source>it is larger than this program can read</source>
        <translation>il est plus volumineux que ce que ce programme peut lire</translation>
    </message>
    <message>
        <source>no space is left on the disk</source>
        <translation>il ne reste plus d’espace sur le disque</translation>
    </message>
    <message>
        <source>no such file or folder</source>
        <translation>ce fichier ou ce dossier n’existe pas</translation>
    </message>
    <message>
        <source>permission denied</source>
        <translation>autorisation refusée</translation>
    </message>
    <message>
        <source>the disk is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <source>Connected, but the model can’t use tools</source>
        <translation>Connecté, mais le modèle ne peut pas utiliser d’outils</translation>
    </message>
    <message>
        <source>Only this report’s figures and period, sent to %@. No tools, no other data from your books.</source>
        <translation>Uniquement les chiffres et la période de ce rapport, envoyés à %@. Aucun outil, aucune autre donnée de vos livres.</translation>
    </message>
    <message numerus="yes">
        <source>Connected · tools work · %ld models found</source>
        <translation>
            <numerusform>Connecté · les outils fonctionnent · %ld modèle trouvé</numerusform>
            <numerusform>Connecté · les outils fonctionnent · %ld modèles trouvés</numerusform>
        </translation>
    </message>
    <message>
        <source>turn on its lock</source>
        <translation>activer son verrouillage</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · filed</source>
        <translation>Échéance fiscale · %@ · déclarée</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · paid</source>
        <translation>Échéance fiscale · %@ · payée</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · part paid</source>
        <translation>Échéance fiscale · %@ · payée en partie</translation>
    </message>
    <message>
        <source>Tax deadline · %@ · refunded</source>
        <translation>Échéance fiscale · %@ · remboursée</translation>
    </message>
    <message>
        <source>Scenario</source>
        <translation>Scénario</translation>
    </message>
    <message>
        <source>Your forecast with “%@” applied, for the next 12 months.</source>
        <translation>Votre prévision avec « %@ » appliqué, pour les 12 prochains mois.</translation>
    </message>
    <message>
        <source>Enter an exchange rate above zero.</source>
        <translation>Saisissez un taux de change supérieur à zéro.</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are balance or total lines and will be skipped: %@</source>
        <translation>
            <numerusform>%ld ligne est une ligne de solde ou de total et sera ignorée : %@</numerusform>
            <numerusform>%ld lignes sont des lignes de solde ou de total et seront ignorées : %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows are not booked yet and will be skipped: %@</source>
        <translation>
            <numerusform>%ld ligne n’est pas encore comptabilisée et sera ignorée : %@</numerusform>
            <numerusform>%ld lignes ne sont pas encore comptabilisées et seront ignorées : %@</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld rows have an amount of 0.00 and will be skipped: %@</source>
        <translation>
            <numerusform>%ld ligne a un montant de 0,00 et sera ignorée : %@</numerusform>
            <numerusform>%ld lignes ont un montant de 0,00 et seront ignorées : %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Bag</source>
        <translation>Sac</translation>
    </message>
    <message>
        <source>Briefcase</source>
        <translation>Porte-documents</translation>
    </message>
    <message>
        <source>Building</source>
        <translation>Bâtiment</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>Cup and saucer</source>
        <translation>Tasse et soucoupe</translation>
    </message>
    <message>
        <source>Delivery truck</source>
        <translation>Camion de livraison</translation>
    </message>
    <message>
        <source>Globe</source>
        <translation>Globe</translation>
    </message>
    <message>
        <source>Graduation cap</source>
        <translation>Toque de diplômé</translation>
    </message>
    <message>
        <source>Heart</source>
        <translation>Cœur</translation>
    </message>
    <message>
        <source>Leaf</source>
        <translation>Feuille</translation>
    </message>
    <message>
        <source>Lightning bolt</source>
        <translation>Éclair</translation>
    </message>
    <message>
        <source>Music note</source>
        <translation>Note de musique</translation>
    </message>
    <message>
        <source>Paint palette</source>
        <translation>Palette de peinture</translation>
    </message>
    <message>
        <source>Paper plane</source>
        <translation>Avion en papier</translation>
    </message>
    <message>
        <source>Scissors</source>
        <translation>Ciseaux</translation>
    </message>
    <message>
        <source>Shop front</source>
        <translation>Devanture</translation>
    </message>
    <message>
        <source>Star</source>
        <translation>Étoile</translation>
    </message>
    <message>
        <source>Stethoscope</source>
        <translation>Stéthoscope</translation>
    </message>
    <message>
        <source>When the description contains</source>
        <translation>Quand la description contient</translation>
    </message>
    <message>
        <source>Wrench</source>
        <translation>Clé à molette</translation>
    </message>
    <message>
        <source>Year: %@</source>
        <translation>Année : %@</translation>
    </message>
    <message>
        <source>Not imported</source>
        <translation>Non importée</translation>
    </message>
    <message>
        <source>The statement through %@ is already reconciled. Start a statement that ends after it, or reopen that one.</source>
        <translation>Le relevé jusqu’au %@ est déjà rapproché. Commencez un relevé qui se termine après, ou rouvrez celui-ci.</translation>
    </message>
    <message>
        <source>Changed the reconciliation of %@ to %@</source>
        <translation>Rapprochement de %@ au %@ modifié</translation>
    </message>
    <message>
        <source>Changed the tax return for %@</source>
        <translation>Déclaration fiscale pour %@ modifiée</translation>
    </message>
    <message>
        <source>Filed the tax return for %@</source>
        <translation>Déclaration fiscale pour %@ déposée</translation>
    </message>
    <message>
        <source>Finished on</source>
        <translation>Terminé le</translation>
    </message>
    <message>
        <source>Reconciled %@ to %@</source>
        <translation>%@ rapproché au %@</translation>
    </message>
    <message>
        <source>Removed the filing of the tax return for %@</source>
        <translation>Dépôt de la déclaration fiscale pour %@ retiré</translation>
    </message>
    <message>
        <source>Removed the reconciliation of %@ to %@</source>
        <translation>Rapprochement de %@ au %@ supprimé</translation>
    </message>
    <message>
        <source>Reopened the reconciliation of %@ to %@</source>
        <translation>Rapprochement de %@ au %@ rouvert</translation>
    </message>
    <message>
        <source>Started reconciling %@ to %@</source>
        <translation>Rapprochement de %@ au %@ commencé</translation>
    </message>
    <message>
        <source>Statement date</source>
        <translation>Date du relevé</translation>
    </message>
    <message>
        <source>Ticked lines</source>
        <translation>Lignes cochées</translation>
    </message>
    <message>
        <source>Ticked lines in the reconciliation of %@ to %@</source>
        <translation>Lignes cochées dans le rapprochement de %@ au %@</translation>
    </message>
    <message>
        <source>Unticked lines in the reconciliation of %@ to %@</source>
        <translation>Lignes décochées dans le rapprochement de %@ au %@</translation>
    </message>
    <message>
        <source>a bank account</source>
        <translation>un compte bancaire</translation>
    </message>
    <message numerus="yes">
        <source>Imported %ld entries from %@</source>
        <translation>
            <numerusform>%ld écriture importée de %@</numerusform>
            <numerusform>%ld écritures importées de %@</numerusform>
        </translation>
    </message>
    <message>
        <source>Black</source>
        <translation>Noir</translation>
    </message>
    <message>
        <source>Indigo</source>
        <translation>Indigo</translation>
    </message>
    <message>
        <source>Light blue</source>
        <translation>Bleu clair</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Teal</source>
        <translation>Bleu canard</translation>
    </message>
    <message>
        <source>White</source>
        <translation>Blanc</translation>
    </message>
    <message>
        <source>A secure connection couldn’t be made: the service’s certificate isn’t trusted on this computer, or something on the network is in the way.</source>
        <translation>Impossible d’établir une connexion sécurisée : le certificat du service n’est pas approuvé sur cet ordinateur, ou quelque chose sur le réseau fait obstacle.</translation>
    </message>
    <message>
        <source>That address isn’t valid. It should start with https:// (or http:// on this computer).</source>
        <translation>Cette adresse n’est pas valide. Elle doit commencer par https:// (ou http:// sur cet ordinateur).</translation>
    </message>
    <message>
        <source>The connection broke off before the service answered. Check this computer’s internet connection, then try again.</source>
        <translation>La connexion a été coupée avant que le service ne réponde. Vérifiez la connexion internet de cet ordinateur, puis réessayez.</translation>
    </message>
    <message>
        <source>%@ ’%@ [a quarter and its year’s last two digits]</source>
        <translation>%@ ’%@</translation>
    </message>
    <message>
        <source>%@ ’%@ [a month and its year’s last two digits]</source>
        <translation>%@ ’%@</translation>
    </message>
    <message>
        <source>Growth</source>
        <translation>Croissance</translation>
    </message>
    <message>
        <source>Operations</source>
        <translation>Exploitation</translation>
    </message>
    <message>
        <source>People</source>
        <translation>Personnel</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>Affic&amp;hage</translation>
    </message>
    <message>
        <source>&amp;Workspace</source>
        <translation>&amp;Espace de travail</translation>
    </message>
    <message>
        <source>&amp;Agent</source>
        <translation>A&amp;gent</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>%@ can connect this time. Ask it to try again.</source>
        <translation>%@ peut se connecter cette fois. Demandez-lui de réessayer.</translation>
    </message>
    <message>
        <source>Allow this connection</source>
        <translation>Autoriser cette connexion</translation>
    </message>
    <message>
        <source>Can’t be recognised</source>
        <translation>Non reconnaissable</translation>
    </message>
    <message>
        <source>Kelvo can’t tell which program this is, so it can’t remember your answer. Allow it only if you just started it yourself.</source>
        <translation>Kelvo ne peut pas savoir de quel programme il s’agit et ne peut donc pas retenir votre réponse. Autorisez-le seulement si vous venez de le lancer vous-même.</translation>
    </message>
    <message>
        <source>Run by</source>
        <translation>Exécuté par</translation>
    </message>
    <message>
        <source>This program changed since you allowed it. Allow it only if you just updated it.</source>
        <translation>Ce programme a changé depuis que vous l’avez autorisé. Autorisez-le seulement si vous venez de le mettre à jour.</translation>
    </message>
    <message>
        <source>Return %@ to draft?</source>
        <translation>Remettre %@ en brouillon ?</translation>
    </message>
    <message>
        <source>Undoing makes it a draft again, so it no longer counts in the books. To keep a trace, void it instead.</source>
        <translation>L’annuler le remet en brouillon : il ne compte plus dans les livres. Pour en garder une trace, contrepassez-le plutôt.</translation>
    </message>
    <message>
        <source>Return to draft</source>
        <translation>Remettre en brouillon</translation>
    </message>
    <message>
        <source>Issued credit note %@ on %@</source>
        <translation>Avoir %@ émis sur %@</translation>
    </message>
    <message>
        <source>Issued credit note %@</source>
        <translation>Avoir %@ émis</translation>
    </message>
    <message>
        <source>Finished on %@</source>
        <translation>Terminé le %@</translation>
    </message>
    <message>
        <source>Already held</source>
        <translation>Déjà détenu</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Division</translation>
    </message>
    <message>
        <source>Revaluation</source>
        <translation>Réévaluation</translation>
    </message>
    <message>
        <source>Pick an end date after %@</source>
        <translation>Choisissez une date de fin après le %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld ticked by you</source>
        <translation>
            <numerusform>%ld cochée par vous</numerusform>
            <numerusform>%ld cochées par vous</numerusform>
        </translation>
    </message>
    <message>
        <source>Scale: %@</source>
        <translation>Échelle : %@</translation>
    </message>
    <message>
        <source>Your answer holds for this connection only. Kelvo asks again the next time this program connects.</source>
        <translation>Votre réponse ne vaut que pour cette connexion. Kelvo redemande la prochaine fois que ce programme se connecte.</translation>
    </message>
    <message>
        <source>Another line asks for a rule for “%@” with %@. Only this one is saved.</source>
        <translation>Une autre ligne demande une règle pour « %@ » avec %@. Seule celle-ci est enregistrée.</translation>
    </message>
    <message>
        <source>Include [statement line]</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>The rule for “%@” is saved from another line, with %@. Tick this one to save it instead.</source>
        <translation>La règle pour « %@ » est enregistrée depuis une autre ligne, avec %@. Cochez celle-ci pour l’enregistrer à sa place.</translation>
    </message>
    <message>
        <source>Your rules already have “%@”, with %@. It stays as it is.</source>
        <translation>Vos règles contiennent déjà « %@ », avec %@. Elle reste telle quelle.</translation>
    </message>
    <message>
        <source>%@ stopped answering at %@ before it replied. Check that it’s still running, then try again.</source>
        <translation>%1$@ a cessé de répondre à %2$@ avant sa réponse. Vérifiez qu’il tourne toujours, puis réessayez.</translation>
    </message>
    <message>
        <source>Nothing answers at %@. Check that %@ is running and its server is started, then try again.</source>
        <translation>Rien ne répond à %1$@. Vérifiez que %2$@ est lancé et que son serveur est démarré, puis réessayez.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it no longer holds books.</source>
        <translation>Un autre programme a modifié « %@ », et il ne contient plus de livres.</translation>
    </message>
    <message>
        <source>Another program keeps changing “%@”. Try again in a moment.</source>
        <translation>Un autre programme modifie sans cesse « %@ ». Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”.</source>
        <translation>Un autre programme a mis d’autres livres dans « %@ ».</translation>
    </message>
    <message>
        <source>Recorded a payment on the tax return for %@</source>
        <translation>Paiement enregistré sur la déclaration fiscale pour %@</translation>
    </message>
    <message>
        <source>Recorded a refund on the tax return for %@</source>
        <translation>Remboursement enregistré sur la déclaration fiscale pour %@</translation>
    </message>
    <message>
        <source>Reconciliation of %@ to %@</source>
        <translation>Rapprochement de %@ au %@</translation>
    </message>
    <message>
        <source>the reconciliation of %@ to %@</source>
        <translation>le rapprochement de %@ au %@</translation>
    </message>
    <message>
        <source>Tax return for %@</source>
        <translation>Déclaration fiscale pour %@</translation>
    </message>
    <message>
        <source>the tax return for %@</source>
        <translation>la déclaration fiscale pour %@</translation>
    </message>
    <message>
        <source>Budget for %@</source>
        <translation>Budget de %@</translation>
    </message>
    <message>
        <source>%@ credited of %@</source>
        <translation>%@ crédités sur %@</translation>
    </message>
    <message>
        <source>%@ received and %@ credited of %@</source>
        <translation>%@ reçus et %@ crédités sur %@</translation>
    </message>
    <message>
        <source>%@ paid and %@ credited of %@</source>
        <translation>%@ payés et %@ crédités sur %@</translation>
    </message>
    <message>
        <source>Part credited</source>
        <translation>Créditée en partie</translation>
    </message>
    <message>
        <source>Months: %@</source>
        <translation>Mois : %@</translation>
    </message>
    <message>
        <source>current step</source>
        <translation>étape en cours</translation>
    </message>
    <message>
        <source>to come</source>
        <translation>à venir</translation>
    </message>
    <message>
        <source>next</source>
        <translation>ensuite</translation>
    </message>
    <message>
        <source>Paid %@ [money in]</source>
        <translation>Payée le %@</translation>
    </message>
    <message>
        <source>Paid [invoices tab]</source>
        <translation>Payées</translation>
    </message>
    <message>
        <source>Paid [money in]</source>
        <translation>Payée</translation>
    </message>
    <message>
        <source>Paid in full [money in]</source>
        <translation>Payée intégralement</translation>
    </message>
    <message>
        <source>Paid in full on %@ [money in]</source>
        <translation>Payée intégralement le %@</translation>
    </message>
    <message>
        <source>Paid last 30 days [money in]</source>
        <translation>Encaissé ces 30 derniers jours</translation>
    </message>
    <message>
        <source>Part paid [money in]</source>
        <translation>Payée en partie</translation>
    </message>
    <message>
        <source>Record payment [money in]</source>
        <translation>Enregistrer un encaissement</translation>
    </message>
    <message>
        <source>Record payment… [money in]</source>
        <translation>Enregistrer un encaissement…</translation>
    </message>
    <message>
        <source>Recorded a payment on %@ [money in]</source>
        <translation>Encaissement enregistré sur %@</translation>
    </message>
    <message>
        <source>Sales [holdings sold]</source>
        <translation>Cessions</translation>
    </message>
    <message>
        <source>Sales tax [tax style]</source>
        <translation>Taxe sur les ventes</translation>
    </message>
    <message>
        <source>Unpaid [invoices tab]</source>
        <translation>Impayées</translation>
    </message>
    <message>
        <source>Left after this payment [money in]</source>
        <translation>Reste après cet encaissement</translation>
    </message>
    <message>
        <source>Marks %@ paid [money in]</source>
        <translation>Marque %@ comme payée</translation>
    </message>
    <message>
        <source>No payments yet [money in]</source>
        <translation>Aucun encaissement pour l’instant</translation>
    </message>
    <message>
        <source>Payments [money in]</source>
        <translation>Encaissements</translation>
    </message>
    <message>
        <source>Payments and credits [money in]</source>
        <translation>Encaissements et avoirs</translation>
    </message>
    <message>
        <source>This payment [money in]</source>
        <translation>Cet encaissement</translation>
    </message>
    <message>
        <source>paid in full [money in]</source>
        <translation>payée intégralement</translation>
    </message>
    <message>
        <source>Input price · %@</source>
        <translation>Prix d’entrée · %@</translation>
    </message>
    <message>
        <source>Model name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Output price · %@</source>
        <translation>Prix de sortie · %@</translation>
    </message>
    <message>
        <source>Investment income</source>
        <translation>Produits financiers</translation>
    </message>
    <message>
        <source>Opening balance equity</source>
        <translation>Bilan d’ouverture</translation>
    </message>
    <message>
        <source>Realized gains and losses</source>
        <translation>Plus et moins-values réalisées</translation>
    </message>
    <message>
        <source>Tax withheld on investment income</source>
        <translation>Retenues à la source sur produits financiers</translation>
    </message>
    <message>
        <source>Unrealized gains and losses</source>
        <translation>Plus et moins-values latentes</translation>
    </message>
    <message>
        <source>Value [worth]</source>
        <translation>Valeur</translation>
    </message>
    <message>
        <source>These books can only be read here: Kelvo can’t save in their folder. To change them, export a copy to a folder you can write to and open the copy.</source>
        <translation>Ces livres ne peuvent être que consultés ici : Kelvo ne peut pas enregistrer dans leur dossier. Pour les modifier, exportez une copie dans un dossier où vous pouvez écrire, puis ouvrez cette copie.</translation>
    </message>
    <message>
        <source>Adjustments</source>
        <translation>Ajustements</translation>
    </message>
    <message>
        <source>Alerts</source>
        <translation>Alertes</translation>
    </message>
    <message>
        <source>Attached file</source>
        <translation>Fichier joint</translation>
    </message>
    <message>
        <source>Attached to</source>
        <translation>Joint à</translation>
    </message>
    <message>
        <source>Bill numbers</source>
        <translation>Numéros des factures fournisseurs</translation>
    </message>
    <message>
        <source>Closing screen shown</source>
        <translation>Écran final affiché</translation>
    </message>
    <message>
        <source>Converted to</source>
        <translation>Converti en</translation>
    </message>
    <message>
        <source>Count from the start</source>
        <translation>Compter depuis le départ</translation>
    </message>
    <message>
        <source>Deadline</source>
        <translation>Échéance</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Done by</source>
        <translation>Fait par</translation>
    </message>
    <message>
        <source>Drafted by</source>
        <translation>Rédigé par</translation>
    </message>
    <message>
        <source>Drafted on</source>
        <translation>Rédigé le</translation>
    </message>
    <message>
        <source>Entry numbers</source>
        <translation>Numéros des écritures</translation>
    </message>
    <message>
        <source>Exchange rate</source>
        <translation>Taux de change</translation>
    </message>
    <message>
        <source>Files handed over</source>
        <translation>Fichiers remis</translation>
    </message>
    <message>
        <source>Filing schedule</source>
        <translation>Périodicité des déclarations</translation>
    </message>
    <message>
        <source>Income tax paid</source>
        <translation>Impôt sur le revenu payé</translation>
    </message>
    <message>
        <source>Income type</source>
        <translation>Type de revenu</translation>
    </message>
    <message>
        <source>Interest rate</source>
        <translation>Taux d’intérêt</translation>
    </message>
    <message>
        <source>Investment income account</source>
        <translation>Compte de produits financiers</translation>
    </message>
    <message>
        <source>Invoice numbers</source>
        <translation>Numéros des factures</translation>
    </message>
    <message>
        <source>Linked to an entry</source>
        <translation>Lié à une écriture</translation>
    </message>
    <message>
        <source>Made through</source>
        <translation>Généré jusqu’au</translation>
    </message>
    <message>
        <source>Marked done</source>
        <translation>Marqués comme faits</translation>
    </message>
    <message>
        <source>Number of times</source>
        <translation>Nombre de fois</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Préparé par</translation>
    </message>
    <message>
        <source>Prices</source>
        <translation>Cours</translation>
    </message>
    <message>
        <source>Quote status</source>
        <translation>Statut du devis</translation>
    </message>
    <message>
        <source>Realized gains account</source>
        <translation>Compte de plus/moins-values réalisées</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Rapport</translation>
    </message>
    <message>
        <source>Setup checklist</source>
        <translation>Liste de mise en place</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Start again each year from</source>
        <translation>Recommencer chaque année à partir de</translation>
    </message>
    <message>
        <source>Start date</source>
        <translation>Date de début</translation>
    </message>
    <message>
        <source>Starting value</source>
        <translation>Valeur de départ</translation>
    </message>
    <message>
        <source>Statement file</source>
        <translation>Fichier du relevé</translation>
    </message>
    <message>
        <source>Tax account</source>
        <translation>Compte de taxe</translation>
    </message>
    <message>
        <source>Tax rate</source>
        <translation>Taux de taxe</translation>
    </message>
    <message>
        <source>Times used</source>
        <translation>Nombre d’utilisations</translation>
    </message>
    <message>
        <source>Unmatched statement lines</source>
        <translation>Lignes du relevé non rapprochées</translation>
    </message>
    <message>
        <source>Unrealized gains account</source>
        <translation>Compte de plus/moins-values latentes</translation>
    </message>
    <message>
        <source>Value at the start</source>
        <translation>Valeur au départ</translation>
    </message>
    <message>
        <source>Value changes</source>
        <translation>Variations de valeur</translation>
    </message>
    <message>
        <source>Withheld tax account</source>
        <translation>Compte de retenues à la source</translation>
    </message>
    <message>
        <source>Bought %@ · %@</source>
        <translation>Achat de %@ · %@</translation>
    </message>
    <message>
        <source>Changed a trade of %@</source>
        <translation>Opération sur %@ modifiée</translation>
    </message>
    <message>
        <source>Recorded %@ held at the start · %@</source>
        <translation>Détention initiale de %@ enregistrée · %@</translation>
    </message>
    <message>
        <source>Recorded %@ in the reconciliation of %@ to %@</source>
        <translation>%@ enregistrée dans le rapprochement de %@ au %@</translation>
    </message>
    <message>
        <source>Recorded a fee on %@</source>
        <translation>Frais sur %@ enregistrés</translation>
    </message>
    <message>
        <source>Recorded a split of %@</source>
        <translation>Division de %@ enregistrée</translation>
    </message>
    <message>
        <source>Recorded income from %@</source>
        <translation>Revenu de %@ enregistré</translation>
    </message>
    <message>
        <source>Removed a trade of %@</source>
        <translation>Opération sur %@ supprimée</translation>
    </message>
    <message>
        <source>Sold %@ · %@</source>
        <translation>Vente de %@ · %@</translation>
    </message>
    <message>
        <source>a holding</source>
        <translation>une position</translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from recurring items</source>
        <translation>
            <numerusform>%ld créé à partir d’éléments récurrents</numerusform>
            <numerusform>%ld créés à partir d’éléments récurrents</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Made %ld from the recurring item “%@”</source>
        <translation>
            <numerusform>%ld créé à partir de l’élément récurrent « %@ »</numerusform>
            <numerusform>%ld créés à partir de l’élément récurrent « %@ »</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Recorded %ld entries in the reconciliation of %@ to %@</source>
        <translation>
            <numerusform>%ld écriture enregistrée dans le rapprochement de %@ au %@</numerusform>
            <numerusform>%ld écritures enregistrées dans le rapprochement de %@ au %@</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ %@ per %@</source>
        <translation>%@ %@ pour %@</translation>
    </message>
    <message>
        <source>From [month]</source>
        <translation>À partir de</translation>
    </message>
    <message>
        <source>Into [import]</source>
        <translation>Dans</translation>
    </message>
    <message>
        <source>Total %@ [group]</source>
        <translation>Total %@</translation>
    </message>
    <message>
        <source>Change [difference]</source>
        <translation>Variation</translation>
    </message>
    <message>
        <source>Redid: %@</source>
        <translation>Rétabli : %@</translation>
    </message>
    <message>
        <source>Other expenses [account group]</source>
        <translation>Charges hors exploitation</translation>
    </message>
    <message>
        <source>Other income [account group]</source>
        <translation>Produits hors exploitation</translation>
    </message>
    <message>
        <source>Added %@ [revaluation]</source>
        <translation>%@ ajoutée</translation>
    </message>
    <message>
        <source>Changed %@ [accounts used by invoices and bills]</source>
        <translation>%@ modifiés</translation>
    </message>
    <message>
        <source>Changed %@ [business details]</source>
        <translation>%@ modifiées</translation>
    </message>
    <message>
        <source>Changed %@ [closing date]</source>
        <translation>%@ modifiée</translation>
    </message>
    <message>
        <source>Changed %@ [exchange rates]</source>
        <translation>%@ modifiés</translation>
    </message>
    <message>
        <source>Changed %@ [investment settings]</source>
        <translation>%@ modifiés</translation>
    </message>
    <message>
        <source>Changed %@ [numbering]</source>
        <translation>%@ modifiée</translation>
    </message>
    <message>
        <source>Changed %@ [revaluation]</source>
        <translation>%@ modifiée</translation>
    </message>
    <message>
        <source>Changed %@ [setup checklist]</source>
        <translation>%@ modifiée</translation>
    </message>
    <message>
        <source>Changed %@ [statement layouts]</source>
        <translation>%@ modifiés</translation>
    </message>
    <message>
        <source>Changed %@ [tax settings]</source>
        <translation>%@ modifiés</translation>
    </message>
    <message>
        <source>Changed %@ [trade file layouts]</source>
        <translation>%@ modifiés</translation>
    </message>
    <message>
        <source>Changed %@ [workspace name]</source>
        <translation>%@ modifié</translation>
    </message>
    <message>
        <source>Removed %@ [revaluation]</source>
        <translation>%@ supprimée</translation>
    </message>
    <message>
        <source>Undone [a change]</source>
        <translation>Annulée</translation>
    </message>
    <message>
        <source>%@ owed [a tax]</source>
        <translation>%@ due</translation>
    </message>
    <message>
        <source>%@ statement</source>
        <translation>Relevé transmis par %@</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: Kelvo may not write in its folder (a read-only disk or share, or a folder without write permission), so changes to these books can’t be saved. To change them, copy the file to a folder you can write to and open the copy.</source>
        <translation>Le fichier de livres « %@ » ne peut être que consulté ici : Kelvo ne peut pas écrire dans son dossier (un disque ou un partage en lecture seule, ou un dossier sans droit d’écriture), les modifications de ces livres ne peuvent donc pas être enregistrées. Pour les modifier, copiez le fichier dans un dossier où vous pouvez écrire, puis ouvrez cette copie.</translation>
    </message>
    <message>
        <source>The books file “%@” is in use by another program. Nothing was read or written; try again in a moment.</source>
        <translation>Le fichier de livres « %@ » est utilisé par un autre programme. Rien n’a été lu ni écrit ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The books file “%@” was changed by another program since Kelvo last read it. Your edits were not saved over those changes; open the file again to see them.</source>
        <translation>Le fichier de livres « %@ » a été modifié par un autre programme depuis la dernière lecture de Kelvo. Vos modifications n’ont pas été enregistrées par-dessus ; rouvrez le fichier pour les voir.</translation>
    </message>
    <message>
        <source>These books can only be read here</source>
        <translation>Ces livres ne peuvent être que consultés ici</translation>
    </message>
    <message>
        <source>These books were saved by a newer version of Kelvo. Update Kelvo to open them; nothing in the file was changed.</source>
        <translation>Ces livres ont été enregistrés par une version plus récente de Kelvo. Mettez Kelvo à jour pour les ouvrir ; rien n’a été modifié dans le fichier.</translation>
    </message>
    <message>
        <source>Income [investment income]</source>
        <translation>Revenus</translation>
    </message>
    <message>
        <source>Total income [investment income]</source>
        <translation>Total des revenus</translation>
    </message>
    <message>
        <source>A quantity such as %@ could be decimals or thousands, and no other number in the file shows which: those rows are left out.</source>
        <translation>Une quantité comme %@ peut se lire en décimales ou en milliers, et aucun autre nombre du fichier ne l’indique : ces lignes sont laissées de côté.</translation>
    </message>
    <message>
        <source>The books file “%@” can only be read here: the file is marked read-only, so changes to these books can’t be saved. To change them, allow writing to the file, or copy it to a folder you can write to and open the copy.</source>
        <translation>Le fichier de livres « %@ » ne peut être que consulté ici : le fichier est marqué en lecture seule, les modifications de ces livres ne peuvent donc pas être enregistrées. Pour les modifier, autorisez l’écriture dans le fichier, ou copiez-le dans un dossier où vous pouvez écrire, puis ouvrez cette copie.</translation>
    </message>
    <message>
        <source>These books can only be read here: their file is marked read-only, so Kelvo can’t save it. To change them, export a copy and open the copy.</source>
        <translation>Ces livres ne peuvent être que consultés ici : leur fichier est marqué en lecture seule, Kelvo ne peut donc pas l’enregistrer. Pour les modifier, exportez une copie, puis ouvrez cette copie.</translation>
    </message>
    <message>
        <source>Kelvo’s own settings, kept on this computer. Books have settings of their own, shown once they are open.</source>
        <translation>Les réglages propres à Kelvo, conservés sur cet ordinateur. Les livres ont leurs propres réglages, affichés dès qu’ils sont ouverts.</translation>
    </message>
    <message>
        <source>Copy address</source>
        <translation>Copier l’adresse</translation>
    </message>
    <message>
        <source>Copy text</source>
        <translation>Copier le texte</translation>
    </message>
    <message>
        <source>Couldn’t open a mail program</source>
        <translation>Impossible d’ouvrir un logiciel de messagerie</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use, with this text:</source>
        <translation>Aucun logiciel de cet ordinateur n’ouvre les liens d’e-mail. Écrivez à %@ depuis la messagerie que vous utilisez, avec ce texte :</translation>
    </message>
    <message>
        <source>No program on this computer opens email links. Write to %@ from the mail program you use.</source>
        <translation>Aucun logiciel de cet ordinateur n’ouvre les liens d’e-mail. Écrivez à %@ depuis la messagerie que vous utilisez.</translation>
    </message>
    <message>
        <source>Issued as %@: %@ was taken meanwhile.</source>
        <translation>Émise sous le numéro %@ : %@ a été pris entre-temps.</translation>
    </message>
    <message numerus="yes">
        <source>%ld open [money in]</source>
        <translation>
            <numerusform>%ld ouverte</numerusform>
            <numerusform>%ld ouvertes</numerusform>
        </translation>
    </message>
    <message>
        <source>%@ at %@ [price]</source>
        <translation>%@ à %@</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Only voided entries match “%@” on any date. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>Seules des écritures annulées correspondent à « %@ », à toutes les dates. Elles restent visibles, barrées, et ne comptent ni dans les totaux ni dans les soldes.</translation>
    </message>
    <message numerus="yes">
        <source>No program on this computer opens email links. Write these %ld emails from the mail program you use; “Copy all” gives each address with its text:</source>
        <translation>
            <numerusform>Aucun logiciel de cet ordinateur n’ouvre les liens d’e-mail. Écrivez cet e-mail depuis la messagerie que vous utilisez ; « Tout copier » donne son adresse avec son texte :</numerusform>
            <numerusform>Aucun logiciel de cet ordinateur n’ouvre les liens d’e-mail. Écrivez ces %ld e-mails depuis la messagerie que vous utilisez ; « Tout copier » donne chaque adresse avec son texte :</numerusform>
        </translation>
    </message>
    <message>
        <source>Open or start books first</source>
        <translation>Ouvrez ou créez d’abord des livres</translation>
    </message>
    <message numerus="yes">
        <source>%1$ld voided entries match “%2$@”. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>
            <numerusform>1 écriture annulée correspond à « %2$@ ». Elle ne compte pas dans les soldes et reste visible, barrée, dans Opérations (Afficher les annulées).</numerusform>
            <numerusform>%1$ld écritures annulées correspondent à « %2$@ ». Elles ne comptent pas dans les soldes et restent visibles, barrées, dans Opérations (Afficher les annulées).</numerusform>
        </translation>
    </message>
    <message>
        <source>Liabilities + equity</source>
        <translation>Dettes + capitaux propres</translation>
    </message>
    <message>
        <source>%@ · %@ · %@ (%@) reached %@ without a return, so it settled the oldest refund due on that account: %@ · %@.</source>
        <translation>%@ · %@ · %@ (%@) est arrivé sur %@ sans déclaration, il a donc soldé le plus ancien remboursement dû de ce compte : %@ · %@.</translation>
    </message>
    <message>
        <source>It’s in History, refunded.</source>
        <translation>Elle est dans l’historique, remboursée.</translation>
    </message>
    <message>
        <source>It’s part refunded now.</source>
        <translation>Elle est maintenant remboursée en partie.</translation>
    </message>
    <message>
        <source>This refund reached %@ without a return, so Kelvo applied it to the oldest refund due on that account.</source>
        <translation>Ce remboursement est arrivé sur %@ sans déclaration : Kelvo l’a donc affecté au plus ancien remboursement dû de ce compte.</translation>
    </message>
    <message>
        <source>Paid out as %@</source>
        <translation>Débité de %@</translation>
    </message>
    <message>
        <source>Received as %@</source>
        <translation>Crédité de %@</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Exported “%@”</source>
        <translation>« %@ » exporté</translation>
    </message>
    <message>
        <source>A line’s discount must be a percentage up to 100% or an amount off the line to save.</source>
        <translation>La remise d’une ligne doit être un pourcentage jusqu’à 100 % ou un montant déduit de la ligne pour enregistrer.</translation>
    </message>
    <message numerus="yes">
        <source>%2$@ has %1$ld invoices, quotes or repeating invoices. Deleting it would change how they print, so only you can delete it, in Settings → Brands.</source>
        <translation>
            <numerusform>%2$@ figure sur %1$ld facture, devis ou facture récurrente. La supprimer changerait son impression, elle ne peut donc être supprimée que par vous, dans Réglages → Marques.</numerusform>
            <numerusform>%2$@ figure sur %1$ld factures, devis ou factures récurrentes. La supprimer changerait leur impression, elle ne peut donc être supprimée que par vous, dans Réglages → Marques.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items and no operating cost this month.</source>
        <translation>
            <numerusform>%ld élément récurrent et aucune charge d’exploitation ce mois-ci.</numerusform>
            <numerusform>%ld éléments récurrents et aucune charge d’exploitation ce mois-ci.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld recurring items cover %@ of %@’s operating cost.</source>
        <translation>
            <numerusform>%ld élément récurrent couvre %@ des charges d’exploitation de %@.</numerusform>
            <numerusform>%ld éléments récurrents couvrent %@ des charges d’exploitation de %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Type %@</source>
        <translation>Saisissez le nombre sous la forme %@</translation>
    </message>
    <message>
        <source>Type %@ or %@</source>
        <translation>Saisissez %@ ou %@</translation>
    </message>
    <message>
        <source>since %@ [a month]</source>
        <translation>depuis %@</translation>
    </message>
    <message numerus="yes">
        <source>%2$ld of %1$ld entries [transactions]</source>
        <translation>
            <numerusform>%2$ld opération sur %1$ld</numerusform>
            <numerusform>%2$ld opérations sur %1$ld</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld entries [transactions]</source>
        <translation>
            <numerusform>%ld opération</numerusform>
            <numerusform>%ld opérations</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%ld voided entries [transactions]</source>
        <translation>
            <numerusform>%ld opération annulée</numerusform>
            <numerusform>%ld opérations annulées</numerusform>
        </translation>
    </message>
    <message>
        <source>A later change to these records also changed %@. Undo that change first.</source>
        <translation>Une modification ultérieure de ces enregistrements a aussi modifié %@. Annulez d’abord cette modification.</translation>
    </message>
    <message>
        <source>After %@ of discounts</source>
        <translation>Après %@ de remises</translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@” twice, so one of its values would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Un autre programme a modifié « %@ » sur le disque, et il indique désormais « %@ » deux fois : l’une de ses valeurs serait perdue. Vos modifications sont conservées ici : enregistrez-les sous un autre nom avec Exporter une copie.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@” twice.</source>
        <translation>Un autre programme a modifié « %@ », et il indique désormais « %@ » deux fois.</translation>
    </message>
    <message>
        <source>%@ owed [a tax amount]</source>
        <translation>%@ à payer</translation>
    </message>
    <message>
        <source>Credit [the total of a credit note]</source>
        <translation>Avoir</translation>
    </message>
    <message>
        <source>DD/MM/YYYY</source>
        <translation>JJ/MM/AAAA</translation>
    </message>
    <message>
        <source>MM/DD/YYYY</source>
        <translation>MM/JJ/AAAA</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Already in your books as a draft · %@</source>
        <translation>Déjà dans vos comptes en brouillon · %@</translation>
    </message>
    <message>
        <source>%@ is a quote, which never counts in the books, so there is nothing to void.</source>
        <translation>%@ est un devis, qui n’est jamais comptabilisé : il n’y a donc rien à annuler.</translation>
    </message>
    <message>
        <source>%@. Set to Ask first, which counts as Off: a read can’t wait for your approval, so agents read nothing until you choose Allow.</source>
        <translation>%@. Réglé sur « Demander d’abord », qui vaut « Non » : une lecture ne peut pas attendre votre accord, les agents ne lisent donc rien tant que vous ne choisissez pas « Autoriser ».</translation>
    </message>
    <message>
        <source>Draft credit note</source>
        <translation>Brouillon d’avoir</translation>
    </message>
    <message>
        <source>Draft vendor credit</source>
        <translation>Brouillon d’avoir fournisseur</translation>
    </message>
    <message>
        <source>No longer in the books</source>
        <translation>N’est plus dans les livres</translation>
    </message>
    <message>
        <source>The draft isn’t issued. Delete it instead.</source>
        <translation>Le brouillon n’est pas émis. Supprimez-le plutôt.</translation>
    </message>
    <message>
        <source>a document no longer in the books</source>
        <translation>un document qui n’est plus dans les livres</translation>
    </message>
    <message>
        <source>an entry no longer in the books</source>
        <translation>une écriture qui n’est plus dans les livres</translation>
    </message>
    <message>
        <source>bill from %@</source>
        <translation>facture fournisseur de %@</translation>
    </message>
    <message>
        <source>credit note</source>
        <translation>avoir</translation>
    </message>
    <message>
        <source>credit note for %@</source>
        <translation>avoir pour %@</translation>
    </message>
    <message>
        <source>entry</source>
        <translation>écriture</translation>
    </message>
    <message>
        <source>invoice</source>
        <translation>facture</translation>
    </message>
    <message>
        <source>invoice for %@</source>
        <translation>facture pour %@</translation>
    </message>
    <message>
        <source>quote</source>
        <translation>devis</translation>
    </message>
    <message>
        <source>quote for %@</source>
        <translation>devis pour %@</translation>
    </message>
    <message>
        <source>vendor credit</source>
        <translation>avoir fournisseur</translation>
    </message>
    <message>
        <source>vendor credit from %@</source>
        <translation>avoir fournisseur de %@</translation>
    </message>
    <message numerus="yes">
        <source>%ld rows can’t be read as trades and are left out: rows %@.</source>
        <translation>
            <numerusform>%ld ligne ne se lit pas comme une opération et est laissée de côté : ligne %@.</numerusform>
            <numerusform>%ld lignes ne se lisent pas comme des opérations et sont laissées de côté : lignes %@.</numerusform>
        </translation>
    </message>
    <message>
        <source>Another program changed “%@” on disk, and it now gives “%@”, a key written in other letter case or with hidden marks, so its value would be lost. Your changes are kept here: save them under another name with Export a Copy.</source>
        <translation>Un autre programme a modifié « %@ » sur le disque, et il indique désormais « %@ », une clé écrite avec d’autres majuscules et minuscules ou avec des marques invisibles : sa valeur serait perdue. Vos modifications sont conservées ici : enregistrez-les sous un autre nom avec Exporter une copie.</translation>
    </message>
    <message>
        <source>Another program changed “%@”, and it now gives “%@”, a key written in other letter case or with hidden marks.</source>
        <translation>Un autre programme a modifié « %@ », et il indique désormais « %@ », une clé écrite avec d’autres majuscules et minuscules ou avec des marques invisibles.</translation>
    </message>
    <message>
        <source>Type a whole number</source>
        <translation>Saisissez un nombre entier</translation>
    </message>
</context>
</TS>
