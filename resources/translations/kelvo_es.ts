<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Igual que este ordenador</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Nada responde en %@. Comprueba la dirección.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Nada responde en %@. Inicia primero Ollama o LM Studio.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Una línea puede tener un débito o un crédito, no ambos.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Los importes no pueden ser negativos. Use la otra columna.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Un asiento necesita al menos dos líneas.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Otro programa sigue cambiando el archivo de los libros. Inténtelo de nuevo en un momento.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Cambiado en dos sitios</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Elija una cuenta bancaria o de tarjeta a la que importar.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>No se pudo deshacer</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Cada línea necesita un importe al débito o al crédito.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Los tipos de cambio deben ser mayores que cero.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Elija una cuenta para cada línea.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Periodo anterior</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Periodo siguiente</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Rango personalizado…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Desde</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Hasta</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>desde %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Hasta es anterior a Desde. Elija una fecha igual o posterior al %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>La copia de seguridad falló</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ facturado en su fecha</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld plazos del plan de pagos facturados en su fecha</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>No se pudo abrir “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>No se pudo contactar con el servidor de actualizaciones. Comprueba tu conexión e inténtalo de nuevo.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ está disponible</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>¿Salir sin guardar?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Ver novedades</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>El archivo no se ha tocado. Se muestran los libros de ejemplo, que no se guardarán.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>activar el bloqueo de Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>desbloquear tus libros</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>No se pudieron facturar los plazos del plan de pagos</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Todo el periodo</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Los trimestres y los años siguen su ejercicio fiscal (empieza en %@) · Ajustes › Ejercicio fiscal y cierre</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Al %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Fin de mes anterior</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Fin de mes siguiente</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>En una fecha</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Elegir un fin de mes</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>En una fecha…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Elegir un mes</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Este mes</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Otro programa puso otros libros en “%@”. Sus cambios se conservan aquí: guárdelos en otro lugar con Exportar una copia.</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nombre de los libros</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>moneda de informes</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>tipos de cambio</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>fecha de cierre</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>ajustes de impuestos</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>perfil de la empresa</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>series de numeración</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>cuentas de control</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>ajustes de inversiones</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>lista de configuración</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>ajustes de agentes</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>ajustes de previsión</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>valoración de la empresa</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>formatos de extractos</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>formatos de archivos de operaciones</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>No se pudieron guardar sus cambios</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Si cambia de todos modos, se perderán los cambios que no se guardaron. Cancelar mantiene abiertos estos libros para que pueda intentarlo de nuevo o exportar una copia.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Cambiar de todos modos</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ le está esperando</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld cambios por aprobar</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ le está esperando: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ le está esperando: %ld cambios</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ propuso una configuración para %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ hizo %ld cambios</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 cuenta</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld cuentas</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldos iniciales · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldos iniciales</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 contacto</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld contactos</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 código de impuesto</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld códigos de impuesto</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Perfil de la empresa</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ está casado con una conciliación bancaria terminada. Reabra primero esa conciliación.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Un agente cambió %@ mientras usted editaba. Se conservó su versión; el cambio del agente está en el registro de actividad.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Los débitos (%@) y los créditos (%@) deben ser iguales.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Los libros están cerrados hasta el %@. Elija una fecha posterior.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>No hay tipo %@ para el %@. Añada uno en Ajustes → Monedas y vuelva a importar.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Error al guardar · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>Se deshizo «%@»</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Contabilidad</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Actividad</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Antigüedad de saldos</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Balance general</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Bancos</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Facturas de proveedores</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Libros</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Calendario</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Flujo de caja</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Plan de cuentas</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Contactos</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Libro mayor</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Objetivos</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Perspectivas</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Ganancias de inversión</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Inversiones</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Facturas</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Asientos</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Resumen</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Planificador</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Pérdidas y ganancias</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Conciliación</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Recurrentes</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Informes</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>1 exchange rate</source>
        <translation>1 tipo de cambio</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld tipos de cambio</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>No se pudo aprobar el cambio</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Los libros cambiaron desde que se pidió; rechácelo y vuelva a pedirlo.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld cambios aprobados</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>No se pudo aplicar la configuración</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Configuración de %@ aplicada</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ está listo como borrador</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>No se pudo eliminar el borrador</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>No se pudo crear la factura</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>No se pudieron crear los asientos recurrentes</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Nada pendiente</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Todos los elementos recurrentes están al día hasta el %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Borradores por revisar: %ld. Registrados automáticamente: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Facturas creadas: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Facturas de proveedor creadas: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Asientos creados: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>No se pudo registrar %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Libros de Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>No se pudo mover a la papelera</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>“%@” se movió a la papelera</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Mostrar papelera</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>No se pudieron crear los libros de ejemplo</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Crear espacio de trabajo</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>No se pudo crear el espacio de trabajo</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Importar y combinar</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Elementos añadidos: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Ya en sus libros: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Distintos de su copia (se conservó su versión): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>“%@” importado</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>No se pudo importar ese archivo</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Exportar una copia</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>¿Eliminar el borrador %@?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Puede deshacerlo desde Actividad.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>¿Deshacer las %ld?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Cada registro que tocaron estos cambios vuelve a como estaba, cada uno como un cambio que puede rehacer.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Deshacer todo</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Usted</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ hizo este cambio el %@. Deshacerlo devuelve cada registro a como estaba, como un cambio nuevo que puede rehacer.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Registros afectados: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Se sobrescriben los cambios posteriores de los mismos registros.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>¿Deshacer “%@”?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Deshacer de todos modos</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Deshacer el cambio</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>¿Quitar %@?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Deshacerlo lo saca de los libros por completo. Para dejar rastro, anúlelo en su lugar.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Anular en su lugar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Impuestos</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transacciones</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Balance de comprobación</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Espacio de trabajo</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hoy</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Esta semana</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>La semana pasada</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>El mes pasado</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Este trimestre</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>El trimestre pasado</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Este año</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>El año pasado</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>En lo que va de año</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>Últimos 12 meses</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Fin del mes pasado</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Fin del trimestre pasado</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Fin del año pasado</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Fin de este año</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Intervalo personalizado</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Libros cerrados durante todo este periodo</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>No cambia nada hasta que el intervalo sea válido; la página conserva el último periodo correcto.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Activos</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Pasivos</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Patrimonio neto</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Ingresos</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Gastos</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Otras cuentas</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>En estos libros</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Habituales</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Todas las monedas</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Cualquier color</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Tomar un color de la pantalla</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Recientes</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Adelante</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Ayuda de esta pantalla</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Ocultar la barra lateral</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Mostrar la barra lateral</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Requiere su atención: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Nada requiere su atención</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Abrir el panel de IA (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Sin coincidencias</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Sugerencias</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>O escriba el suyo en el campo.</translation>
    </message>
</context>
</TS>
