<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id">
<context>
    <name>Kelvo</name>
    <message>
        <source>Same as this computer</source>
        <translation>Sama seperti komputer ini</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Check the address.</source>
        <translation>Tidak ada yang menjawab di %@. Periksa alamatnya.</translation>
    </message>
    <message>
        <source>Nothing is answering at %@. Start Ollama or LM Studio first.</source>
        <translation>Tidak ada yang menjawab di %@. Jalankan Ollama atau LM Studio terlebih dahulu.</translation>
    </message>
    <message>
        <source>A line can have a debit or a credit, not both.</source>
        <translation>Satu baris dapat berisi debit atau kredit, tidak keduanya.</translation>
    </message>
    <message>
        <source>Amounts can’t be negative. Use the other column instead.</source>
        <translation>Jumlah tidak boleh negatif. Gunakan kolom yang lain.</translation>
    </message>
    <message>
        <source>An entry needs at least two lines.</source>
        <translation>Sebuah entri memerlukan setidaknya dua baris.</translation>
    </message>
    <message>
        <source>Another program keeps changing the books file. Try again in a moment.</source>
        <translation>Program lain terus mengubah berkas pembukuan. Coba lagi sebentar lagi.</translation>
    </message>
    <message>
        <source>Changed in two places</source>
        <translation>Diubah di dua tempat</translation>
    </message>
    <message>
        <source>Choose a bank or card account to import into.</source>
        <translation>Pilih rekening bank atau kartu tujuan impor.</translation>
    </message>
    <message>
        <source>Couldn’t undo</source>
        <translation>Tidak dapat membatalkan</translation>
    </message>
    <message>
        <source>Every line needs a debit or a credit amount.</source>
        <translation>Setiap baris memerlukan jumlah debit atau kredit.</translation>
    </message>
    <message>
        <source>Exchange rates must be greater than zero.</source>
        <translation>Kurs harus lebih besar dari nol.</translation>
    </message>
    <message>
        <source>Pick an account for every line.</source>
        <translation>Pilih akun untuk setiap baris.</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ulangi</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Previous period [step]</source>
        <translation>Periode sebelumnya</translation>
    </message>
    <message>
        <source>Next period [step]</source>
        <translation>Periode berikutnya</translation>
    </message>
    <message>
        <source>Custom range… [menu]</source>
        <translation>Rentang khusus…</translation>
    </message>
    <message>
        <source>From [date]</source>
        <translation>Dari</translation>
    </message>
    <message>
        <source>To [date]</source>
        <translation>Sampai</translation>
    </message>
    <message>
        <source>since %@</source>
        <translation>sejak %@</translation>
    </message>
    <message>
        <source>To is before From. Pick a date on or after %@.</source>
        <translation>Sampai lebih awal dari Dari. Pilih tanggal pada atau setelah %@.</translation>
    </message>
    <message>
        <source>Backup failed</source>
        <translation>Pencadangan gagal</translation>
    </message>
    <message>
        <source>Billed %@ on its date</source>
        <translation>%@ ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Billed %ld payment plan terms on their dates</source>
        <translation>%ld termin rencana pembayaran ditagih pada tanggalnya</translation>
    </message>
    <message>
        <source>Couldn’t open “%@”</source>
        <translation>Tidak dapat membuka “%@”</translation>
    </message>
    <message>
        <source>Couldn’t reach the update server. Check your connection and try again.</source>
        <translation>Tidak dapat menghubungi server pembaruan. Periksa koneksi Anda lalu coba lagi.</translation>
    </message>
    <message>
        <source>Kelvo %@ is available</source>
        <translation>Kelvo %@ tersedia</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Quit without saving?</source>
        <translation>Keluar tanpa menyimpan?</translation>
    </message>
    <message>
        <source>See what’s new</source>
        <translation>Lihat yang baru</translation>
    </message>
    <message>
        <source>The file was left untouched. Showing the sample books, which won’t be saved.</source>
        <translation>Berkas tidak diubah. Menampilkan pembukuan contoh, yang tidak akan disimpan.</translation>
    </message>
    <message>
        <source>turn on the lock for Kelvo</source>
        <translation>mengaktifkan kunci untuk Kelvo</translation>
    </message>
    <message>
        <source>unlock your books</source>
        <translation>membuka kunci pembukuan Anda</translation>
    </message>
    <message>
        <source>Couldn’t bill the payment plan terms</source>
        <translation>Tidak dapat menagih termin rencana pembayaran</translation>
    </message>
    <message>
        <source>All time</source>
        <translation>Sepanjang waktu</translation>
    </message>
    <message>
        <source>Quarters and years follow your fiscal year (starts %@) · Settings › Fiscal year &amp; closing</source>
        <translation>Kuartal dan tahun mengikuti tahun fiskal Anda (mulai %@) · Pengaturan › Tahun fiskal &amp; penutupan</translation>
    </message>
    <message>
        <source>As of %@</source>
        <translation>Per %@</translation>
    </message>
    <message>
        <source>Previous month end</source>
        <translation>Akhir bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month end</source>
        <translation>Akhir bulan berikutnya</translation>
    </message>
    <message>
        <source>On a date</source>
        <translation>Pada tanggal</translation>
    </message>
    <message>
        <source>Pick a month end [menu]</source>
        <translation>Pilih akhir bulan</translation>
    </message>
    <message>
        <source>On a date… [menu]</source>
        <translation>Pada tanggal…</translation>
    </message>
    <message>
        <source>Pick a month</source>
        <translation>Pilih bulan</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Bulan sebelumnya</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Bulan berikutnya</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Tahun berikutnya</translation>
    </message>
    <message>
        <source>This month</source>
        <translation>Bulan ini</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Lainnya</translation>
    </message>
    <message>
        <source>Another program put other books in “%@”. Your changes are kept here: save them elsewhere with Export a Copy.</source>
        <translation>Program lain menaruh pembukuan lain di “%@”. Perubahan Anda tetap tersimpan di sini: simpan di tempat lain dengan Ekspor Salinan.</translation>
    </message>
    <message>
        <source>books name</source>
        <translation>nama pembukuan</translation>
    </message>
    <message>
        <source>reporting currency</source>
        <translation>mata uang pelaporan</translation>
    </message>
    <message>
        <source>exchange rates</source>
        <translation>kurs</translation>
    </message>
    <message>
        <source>closing date</source>
        <translation>tanggal tutup buku</translation>
    </message>
    <message>
        <source>tax settings</source>
        <translation>pengaturan pajak</translation>
    </message>
    <message>
        <source>business profile</source>
        <translation>profil usaha</translation>
    </message>
    <message>
        <source>number series</source>
        <translation>seri penomoran</translation>
    </message>
    <message>
        <source>control accounts</source>
        <translation>akun kontrol</translation>
    </message>
    <message>
        <source>investment settings</source>
        <translation>pengaturan investasi</translation>
    </message>
    <message>
        <source>setup checklist</source>
        <translation>daftar penyiapan</translation>
    </message>
    <message>
        <source>agent settings</source>
        <translation>pengaturan agen</translation>
    </message>
    <message>
        <source>forecast settings</source>
        <translation>pengaturan proyeksi</translation>
    </message>
    <message>
        <source>company valuation</source>
        <translation>valuasi perusahaan</translation>
    </message>
    <message>
        <source>statement layouts</source>
        <translation>tata letak rekening koran</translation>
    </message>
    <message>
        <source>trade file layouts</source>
        <translation>tata letak berkas transaksi efek</translation>
    </message>
    <message>
        <source>Your changes couldn’t be saved</source>
        <translation>Perubahan Anda tidak dapat disimpan</translation>
    </message>
    <message>
        <source>Switching anyway drops the changes that weren’t saved. Cancel keeps these books open, so you can try again or export a copy.</source>
        <translation>Beralih tetap akan membuang perubahan yang belum tersimpan. Batal membiarkan pembukuan ini tetap terbuka agar Anda dapat mencoba lagi atau mengekspor salinan.</translation>
    </message>
    <message>
        <source>Switch Anyway</source>
        <translation>Tetap Beralih</translation>
    </message>
    <message>
        <source>%@ is waiting for you</source>
        <translation>%@ menunggu Anda</translation>
    </message>
    <message>
        <source>%ld changes to approve</source>
        <translation>%ld perubahan untuk disetujui</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %@</source>
        <translation>%@ menunggu Anda: %@</translation>
    </message>
    <message>
        <source>%@ is waiting for you: %ld changes</source>
        <translation>%@ menunggu Anda: %ld perubahan</translation>
    </message>
    <message>
        <source>%@ proposed a setup for %@</source>
        <translation>%@ mengusulkan penyiapan untuk %@</translation>
    </message>
    <message>
        <source>%@ made %ld changes</source>
        <translation>%@ membuat %ld perubahan</translation>
    </message>
    <message>
        <source>%@: %@</source>
        <translation>%@: %@</translation>
    </message>
    <message>
        <source>Review</source>
        <translation>Tinjau</translation>
    </message>
    <message>
        <source>1 account</source>
        <translation>1 akun</translation>
    </message>
    <message>
        <source>%ld accounts</source>
        <translation>%ld akun</translation>
    </message>
    <message>
        <source>Opening balances · %@</source>
        <translation>Saldo awal · %@</translation>
    </message>
    <message>
        <source>Opening balances</source>
        <translation>Saldo awal</translation>
    </message>
    <message>
        <source>1 contact</source>
        <translation>1 kontak</translation>
    </message>
    <message>
        <source>%ld contacts</source>
        <translation>%ld kontak</translation>
    </message>
    <message>
        <source>1 tax code</source>
        <translation>1 kode pajak</translation>
    </message>
    <message>
        <source>%ld tax codes</source>
        <translation>%ld kode pajak</translation>
    </message>
    <message>
        <source>Business profile</source>
        <translation>Profil usaha</translation>
    </message>
    <message>
        <source>%@ is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%@ dicocokkan dengan rekonsiliasi bank yang sudah selesai. Buka kembali rekonsiliasi itu terlebih dahulu.</translation>
    </message>
    <message>
        <source>An agent changed %@ while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Sebuah agen mengubah %@ saat Anda sedang menyunting. Versi Anda dipertahankan; perubahan agen ada di log aktivitas.</translation>
    </message>
    <message>
        <source>Debits (%@) and credits (%@) must be equal.</source>
        <translation>Debit (%@) dan kredit (%@) harus sama.</translation>
    </message>
    <message>
        <source>The books are closed through %@. Pick a later date.</source>
        <translation>Pembukuan ditutup sampai %@. Pilih tanggal yang lebih akhir.</translation>
    </message>
    <message>
        <source>There’s no %@ rate for %@. Add one in Settings → Currencies, then import again.</source>
        <translation>Tidak ada kurs %@ untuk %@. Tambahkan di Pengaturan → Mata uang, lalu impor lagi.</translation>
    </message>
    <message>
        <source>Save failed · %@</source>
        <translation>Gagal menyimpan · %@</translation>
    </message>
    <message>
        <source>Undid “%@”</source>
        <translation>“%@” dibatalkan</translation>
    </message>
    <message>
        <source>Accounting</source>
        <translation>Akuntansi</translation>
    </message>
    <message>
        <source>Activity</source>
        <translation>Aktivitas</translation>
    </message>
    <message>
        <source>Aging</source>
        <translation>Umur piutang dan utang</translation>
    </message>
    <message>
        <source>Analytics</source>
        <translation>Analitik</translation>
    </message>
    <message>
        <source>Balance sheet</source>
        <translation>Neraca</translation>
    </message>
    <message>
        <source>Banking</source>
        <translation>Perbankan</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Tagihan</translation>
    </message>
    <message>
        <source>Books</source>
        <translation>Pembukuan</translation>
    </message>
    <message>
        <source>Calendar</source>
        <translation>Kalender</translation>
    </message>
    <message>
        <source>Cash flow</source>
        <translation>Arus kas</translation>
    </message>
    <message>
        <source>Chart of accounts</source>
        <translation>Bagan akun</translation>
    </message>
    <message>
        <source>Contacts</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <source>General ledger</source>
        <translation>Buku besar</translation>
    </message>
    <message>
        <source>Goals</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Insights</source>
        <translation>Wawasan</translation>
    </message>
    <message>
        <source>Investment gains</source>
        <translation>Keuntungan investasi</translation>
    </message>
    <message>
        <source>Investments</source>
        <translation>Investasi</translation>
    </message>
    <message>
        <source>Invoices</source>
        <translation>Faktur</translation>
    </message>
    <message>
        <source>Journal entries</source>
        <translation>Entri jurnal</translation>
    </message>
    <message>
        <source>Overview</source>
        <translation>Ikhtisar</translation>
    </message>
    <message>
        <source>Planner</source>
        <translation>Perencana</translation>
    </message>
    <message>
        <source>Profit &amp; loss</source>
        <translation>Laba rugi</translation>
    </message>
    <message>
        <source>Reconciliation</source>
        <translation>Rekonsiliasi</translation>
    </message>
    <message>
        <source>Recurring</source>
        <translation>Berulang</translation>
    </message>
    <message>
        <source>Reports</source>
        <translation>Laporan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>1 exchange rate</source>
        <translation>1 kurs</translation>
    </message>
    <message>
        <source>%ld exchange rates</source>
        <translation>%ld kurs</translation>
    </message>
    <message>
        <source>Couldn’t approve the change</source>
        <translation>Tidak dapat menyetujui perubahan</translation>
    </message>
    <message>
        <source>The books changed since it was asked; decline it and ask again.</source>
        <translation>Pembukuan berubah sejak permintaan ini; tolak lalu minta lagi.</translation>
    </message>
    <message>
        <source>Approved %ld changes</source>
        <translation>%ld perubahan disetujui</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
    <message>
        <source>Couldn’t apply the setup</source>
        <translation>Tidak dapat menerapkan penyiapan</translation>
    </message>
    <message>
        <source>Setup from %@ applied</source>
        <translation>Penyiapan dari %@ diterapkan</translation>
    </message>
    <message>
        <source>%@ is ready as a draft</source>
        <translation>%@ siap sebagai draf</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Sunting</translation>
    </message>
    <message>
        <source>Couldn’t delete the draft</source>
        <translation>Tidak dapat menghapus draf</translation>
    </message>
    <message>
        <source>Couldn’t make the invoice</source>
        <translation>Tidak dapat membuat faktur</translation>
    </message>
    <message>
        <source>Couldn’t create recurring entries</source>
        <translation>Tidak dapat membuat entri berulang</translation>
    </message>
    <message>
        <source>Nothing due</source>
        <translation>Tidak ada yang jatuh tempo</translation>
    </message>
    <message>
        <source>All recurring items are up to date through %@.</source>
        <translation>Semua item berulang sudah mutakhir hingga %@.</translation>
    </message>
    <message>
        <source>Drafts to review: %ld. Recorded automatically: %ld.</source>
        <translation>Draf untuk ditinjau: %ld. Dicatat otomatis: %ld.</translation>
    </message>
    <message>
        <source>Invoices made: %@.</source>
        <translation>Faktur dibuat: %@.</translation>
    </message>
    <message>
        <source>Bills made: %@.</source>
        <translation>Tagihan dibuat: %@.</translation>
    </message>
    <message>
        <source>Entries created: %ld</source>
        <translation>Entri dibuat: %ld</translation>
    </message>
    <message>
        <source>Couldn’t post %@</source>
        <translation>Tidak dapat memposting %@</translation>
    </message>
    <message>
        <source>Kelvo books (%@)</source>
        <translation>Pembukuan Kelvo (%@)</translation>
    </message>
    <message>
        <source>Couldn’t move it to the Trash</source>
        <translation>Tidak dapat memindahkannya ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Moved “%@” to the Trash</source>
        <translation>“%@” dipindahkan ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Show Trash</source>
        <translation>Tampilkan Tempat Sampah</translation>
    </message>
    <message>
        <source>This computer has no Trash for this user: the data folder is not known.</source>
        <translation>Komputer ini tidak memiliki Tempat Sampah untuk pengguna ini: folder data tidak diketahui.</translation>
    </message>
    <message>
        <source>The Trash folder could not be made in “%@”.</source>
        <translation>Folder Tempat Sampah tidak dapat dibuat di “%@”.</translation>
    </message>
    <message>
        <source>Couldn’t create the sample</source>
        <translation>Tidak dapat membuat pembukuan contoh</translation>
    </message>
    <message>
        <source>Create Workspace</source>
        <translation>Buat Ruang Kerja</translation>
    </message>
    <message>
        <source>Couldn’t create the workspace</source>
        <translation>Tidak dapat membuat ruang kerja</translation>
    </message>
    <message>
        <source>Import &amp; Merge</source>
        <translation>Impor &amp; Gabungkan</translation>
    </message>
    <message>
        <source>Items added: %ld</source>
        <translation>Item ditambahkan: %ld</translation>
    </message>
    <message>
        <source>Already in your books: %ld</source>
        <translation>Sudah ada di pembukuan Anda: %ld</translation>
    </message>
    <message>
        <source>Different from your copy (your version was kept): %ld</source>
        <translation>Berbeda dari salinan Anda (versi Anda dipertahankan): %ld</translation>
    </message>
    <message>
        <source>Imported “%@”</source>
        <translation>“%@” diimpor</translation>
    </message>
    <message>
        <source>Couldn’t import that file</source>
        <translation>Tidak dapat mengimpor berkas itu</translation>
    </message>
    <message>
        <source>Export a Copy</source>
        <translation>Ekspor Salinan</translation>
    </message>
    <message>
        <source>Export failed</source>
        <translation>Ekspor gagal</translation>
    </message>
    <message>
        <source>Delete draft %@?</source>
        <translation>Hapus draf %@?</translation>
    </message>
    <message>
        <source>You can undo this from Activity.</source>
        <translation>Anda dapat mengurungkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Undo all %ld?</source>
        <translation>Urungkan semua %ld?</translation>
    </message>
    <message>
        <source>Every record these changes touched goes back the way it was, each as a change you can redo.</source>
        <translation>Setiap catatan yang disentuh perubahan ini kembali seperti semula, masing-masing sebagai perubahan yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Undo all</source>
        <translation>Urungkan semua</translation>
    </message>
    <message>
        <source>You</source>
        <translation>Anda</translation>
    </message>
    <message>
        <source>%@ made this change on %@. Undoing puts every record back the way it was before, as one new change you can redo.</source>
        <translation>%@ membuat perubahan ini pada %@. Mengurungkan mengembalikan setiap catatan seperti semula, sebagai satu perubahan baru yang dapat Anda ulangi.</translation>
    </message>
    <message>
        <source>Records it touches: %ld.</source>
        <translation>Catatan yang disentuh: %ld.</translation>
    </message>
    <message>
        <source>Later changes to the same records are overwritten.</source>
        <translation>Perubahan berikutnya pada catatan yang sama akan ditimpa.</translation>
    </message>
    <message>
        <source>Undo “%@”?</source>
        <translation>Urungkan “%@”?</translation>
    </message>
    <message>
        <source>Undo anyway</source>
        <translation>Tetap urungkan</translation>
    </message>
    <message>
        <source>Undo change</source>
        <translation>Urungkan perubahan</translation>
    </message>
    <message>
        <source>Remove %@?</source>
        <translation>Hapus %@?</translation>
    </message>
    <message>
        <source>Undoing takes it out of the books completely. To keep a trace, void it instead.</source>
        <translation>Mengurungkan akan mengeluarkannya sepenuhnya dari pembukuan. Untuk menyimpan jejak, batalkan saja.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Void instead</source>
        <translation>Batalkan saja</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Taxes</source>
        <translation>Pajak</translation>
    </message>
    <message>
        <source>Transactions</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>Trial balance</source>
        <translation>Neraca saldo</translation>
    </message>
    <message>
        <source>Workspace</source>
        <translation>Ruang kerja</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Hari ini</translation>
    </message>
    <message>
        <source>This week</source>
        <translation>Minggu ini</translation>
    </message>
    <message>
        <source>Last week</source>
        <translation>Minggu lalu</translation>
    </message>
    <message>
        <source>Last month</source>
        <translation>Bulan lalu</translation>
    </message>
    <message>
        <source>This quarter</source>
        <translation>Kuartal ini</translation>
    </message>
    <message>
        <source>Last quarter</source>
        <translation>Kuartal lalu</translation>
    </message>
    <message>
        <source>This year</source>
        <translation>Tahun ini</translation>
    </message>
    <message>
        <source>Last year</source>
        <translation>Tahun lalu</translation>
    </message>
    <message>
        <source>Year to date</source>
        <translation>Tahun berjalan</translation>
    </message>
    <message>
        <source>Last 12 months</source>
        <translation>12 bulan terakhir</translation>
    </message>
    <message>
        <source>End of last month</source>
        <translation>Akhir bulan lalu</translation>
    </message>
    <message>
        <source>End of last quarter</source>
        <translation>Akhir kuartal lalu</translation>
    </message>
    <message>
        <source>End of last year</source>
        <translation>Akhir tahun lalu</translation>
    </message>
    <message>
        <source>End of this year</source>
        <translation>Akhir tahun ini</translation>
    </message>
    <message>
        <source>Custom range</source>
        <translation>Rentang khusus</translation>
    </message>
    <message>
        <source>Books closed for this whole period</source>
        <translation>Pembukuan ditutup untuk seluruh periode ini</translation>
    </message>
    <message>
        <source>Nothing changes until the range is valid; the page keeps the last good period.</source>
        <translation>Tidak ada yang berubah sampai rentangnya valid; halaman tetap memakai periode valid terakhir.</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Tampilkan</translation>
    </message>
    <message>
        <source>Assets</source>
        <translation>Aset</translation>
    </message>
    <message>
        <source>Liabilities</source>
        <translation>Liabilitas</translation>
    </message>
    <message>
        <source>Equity</source>
        <translation>Ekuitas</translation>
    </message>
    <message>
        <source>Income</source>
        <translation>Pendapatan</translation>
    </message>
    <message>
        <source>Expenses</source>
        <translation>Beban</translation>
    </message>
    <message>
        <source>Other accounts</source>
        <translation>Akun lainnya</translation>
    </message>
    <message>
        <source>In these books</source>
        <translation>Di pembukuan ini</translation>
    </message>
    <message>
        <source>Common</source>
        <translation>Umum</translation>
    </message>
    <message>
        <source>All currencies</source>
        <translation>Semua mata uang</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Pilih…</translation>
    </message>
    <message>
        <source>Any colour</source>
        <translation>Warna apa pun</translation>
    </message>
    <message>
        <source>Pick a colour from the screen</source>
        <translation>Ambil warna dari layar</translation>
    </message>
    <message>
        <source>Recent</source>
        <translation>Terbaru</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Kembali</translation>
    </message>
    <message>
        <source>Forward</source>
        <translation>Maju</translation>
    </message>
    <message>
        <source>Help for this screen</source>
        <translation>Bantuan untuk layar ini</translation>
    </message>
    <message>
        <source>Hide sidebar</source>
        <translation>Sembunyikan bilah samping</translation>
    </message>
    <message>
        <source>Show sidebar</source>
        <translation>Tampilkan bilah samping</translation>
    </message>
    <message>
        <source>Kelvo</source>
        <translation>Kelvo</translation>
    </message>
    <message>
        <source>Needs you: %ld</source>
        <translation>Perlu Anda tangani: %ld</translation>
    </message>
    <message>
        <source>Nothing needs you</source>
        <translation>Tidak ada yang perlu Anda tangani</translation>
    </message>
    <message>
        <source>Open the AI panel (Ctrl+J)</source>
        <translation>Buka panel AI (Ctrl+J)</translation>
    </message>
    <message>
        <source>No matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Suggestions</source>
        <translation>Saran</translation>
    </message>
    <message>
        <source>Or type your own in the field.</source>
        <translation>Atau ketik sendiri di kolom.</translation>
    </message>
    <message>
        <source>%1 is matched to a finished bank reconciliation. Reopen that reconciliation first.</source>
        <translation>%1 dicocokkan dengan rekonsiliasi bank yang sudah selesai. Buka kembali rekonsiliasi itu terlebih dahulu.</translation>
    </message>
    <message>
        <source>An agent changed %1 while you were editing. Your version was kept; the agent’s change is in the activity log.</source>
        <translation>Sebuah agen mengubah %1 saat Anda sedang menyunting. Versi Anda dipertahankan; perubahan agen ada di log aktivitas.</translation>
    </message>
    <message>
        <source>Debits (%1) and credits (%2) must be equal.</source>
        <translation>Debit (%1) dan kredit (%2) harus sama.</translation>
    </message>
    <message>
        <source>Save failed · %1</source>
        <translation>Gagal menyimpan · %1</translation>
    </message>
    <message>
        <source>The books are closed through %1. Pick a later date.</source>
        <translation>Pembukuan ditutup sampai %1. Pilih tanggal yang lebih akhir.</translation>
    </message>
    <message>
        <source>There’s no %1 rate for %2. Add one in Settings → Currencies, then import again.</source>
        <translation>Tidak ada kurs %1 untuk %2. Tambahkan di Pengaturan → Mata uang, lalu impor lagi.</translation>
    </message>
    <message>
        <source>Undid “%1”</source>
        <translation>“%1” dibatalkan</translation>
    </message>
    <message>
        <source>%@ can connect. Ask it to try again.</source>
        <translation>%@ dapat terhubung. Minta untuk mencoba lagi.</translation>
    </message>
    <message>
        <source>%@ wants to connect to Kelvo</source>
        <translation>%@ ingin terhubung ke Kelvo</translation>
    </message>
    <message>
        <source>%@ wants to create a workspace</source>
        <translation>%@ ingin membuat ruang kerja</translation>
    </message>
    <message>
        <source>%@ won’t be able to connect</source>
        <translation>%@ tidak akan bisa terhubung</translation>
    </message>
    <message>
        <source>%ld px</source>
        <translation>%ld px</translation>
    </message>
    <message>
        <source>A program on this computer is asking to work in your books. Allow it only if you just set it up.</source>
        <translation>Sebuah program di komputer ini meminta akses ke pembukuan Anda. Izinkan hanya jika Anda baru saja memasangnya.</translation>
    </message>
    <message>
        <source>A separate set of books, saved as a .kelvo file you choose.</source>
        <translation>Pembukuan terpisah, disimpan sebagai file .kelvo pilihan Anda.</translation>
    </message>
    <message>
        <source>AI apps keep working with the access you gave them in AI agents.</source>
        <translation>Aplikasi AI tetap bekerja dengan akses yang Anda berikan di Agen AI.</translation>
    </message>
    <message>
        <source>Allow</source>
        <translation>Izinkan</translation>
    </message>
    <message>
        <source>Also move its %ld backups to the Trash</source>
        <translation>Pindahkan juga %ld cadangannya ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Another program already uses this name. Allow this one only if you just set it up.</source>
        <translation>Program lain sudah memakai nama ini. Izinkan yang ini hanya jika Anda baru saja memasangnya.</translation>
    </message>
    <message>
        <source>App</source>
        <translation>Aplikasi</translation>
    </message>
    <message>
        <source>Ask AI</source>
        <translation>Tanya AI</translation>
    </message>
    <message>
        <source>Ask agent: “%@”</source>
        <translation>Tanya agen: “%@”</translation>
    </message>
    <message>
        <source>Books language</source>
        <translation>Bahasa pembukuan</translation>
    </message>
    <message>
        <source>Books start</source>
        <translation>Awal pembukuan</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Keduanya</translation>
    </message>
    <message>
        <source>Business name</source>
        <translation>Nama usaha</translation>
    </message>
    <message>
        <source>Buy, sell, income or fee</source>
        <translation>Beli, jual, pendapatan, atau biaya</translation>
    </message>
    <message>
        <source>Can do</source>
        <translation>Dapat</translation>
    </message>
    <message>
        <source>Change in Settings → AI agents</source>
        <translation>Ubah di Pengaturan → Agen AI</translation>
    </message>
    <message>
        <source>Choose a logo</source>
        <translation>Pilih logo</translation>
    </message>
    <message>
        <source>Choose image…</source>
        <translation>Pilih gambar…</translation>
    </message>
    <message>
        <source>Close books</source>
        <translation>Tutup buku</translation>
    </message>
    <message>
        <source>Close the AI panel (Ctrl+J)</source>
        <translation>Tutup panel AI (Ctrl+J)</translation>
    </message>
    <message>
        <source>Close the books through %@?</source>
        <translation>Tutup buku hingga %@?</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Couldn’t close the books</source>
        <translation>Tidak dapat menutup buku</translation>
    </message>
    <message>
        <source>Couldn’t save your answer</source>
        <translation>Tidak dapat menyimpan jawaban Anda</translation>
    </message>
    <message>
        <source>Create workspace</source>
        <translation>Buat ruang kerja</translation>
    </message>
    <message>
        <source>Create workspace…</source>
        <translation>Buat ruang kerja…</translation>
    </message>
    <message>
        <source>Created “%@” for %@</source>
        <translation>“%@” dibuat untuk %@</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Pelanggan</translation>
    </message>
    <message>
        <source>Don’t allow</source>
        <translation>Jangan izinkan</translation>
    </message>
    <message>
        <source>Double-entry accounting that stays on this computer.</source>
        <translation>Pembukuan berpasangan yang tetap di komputer ini.</translation>
    </message>
    <message>
        <source>Drag to resize · double-click to reset</source>
        <translation>Seret untuk mengubah ukuran · klik dua kali untuk mengatur ulang</translation>
    </message>
    <message>
        <source>Fiscal year starts</source>
        <translation>Awal tahun fiskal</translation>
    </message>
    <message>
        <source>Folded</source>
        <translation>Terlipat</translation>
    </message>
    <message>
        <source>Freelancer</source>
        <translation>Pekerja lepas</translation>
    </message>
    <message>
        <source>Hide %@</source>
        <translation>Sembunyikan %@</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Gambar</translation>
    </message>
    <message>
        <source>It’s added to your workspace list. The agent can then work in it with the permissions you set in Settings → AI agents.</source>
        <translation>Ruang kerja ini ditambahkan ke daftar Anda. Agen lalu dapat bekerja di dalamnya dengan izin yang Anda atur di Pengaturan → Agen AI.</translation>
    </message>
    <message>
        <source>Kelvo books</source>
        <translation>Pembukuan Kelvo</translation>
    </message>
    <message>
        <source>Kelvo is locked</source>
        <translation>Kelvo terkunci</translation>
    </message>
    <message>
        <source>Kind of business</source>
        <translation>Jenis usaha</translation>
    </message>
    <message>
        <source>Login password</source>
        <translation>Kata sandi login</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Pindahkan ke Tempat Sampah</translation>
    </message>
    <message>
        <source>Move to Trash…</source>
        <translation>Pindahkan ke Tempat Sampah…</translation>
    </message>
    <message>
        <source>Move “%@” to the Trash?</source>
        <translation>Pindahkan “%@” ke Tempat Sampah?</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Names for the starter accounts and tax codes, and the default language for invoices. The app itself keeps its own language, and you can rename anything later.</source>
        <translation>Nama akun dan kode pajak awal, serta bahasa bawaan faktur. Aplikasi tetap memakai bahasanya sendiri, dan Anda bisa mengganti nama apa pun nanti.</translation>
    </message>
    <message>
        <source>Navigate</source>
        <translation>Navigasi</translation>
    </message>
    <message>
        <source>New to bookkeeping?</source>
        <translation>Baru mengenal pembukuan?</translation>
    </message>
    <message>
        <source>New workspace</source>
        <translation>Ruang kerja baru</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Tidak ada</translation>
    </message>
    <message>
        <source>Not now</source>
        <translation>Jangan sekarang</translation>
    </message>
    <message>
        <source>Not saved to disk</source>
        <translation>Belum disimpan ke disk</translation>
    </message>
    <message>
        <source>Not saved · sample</source>
        <translation>Belum disimpan · contoh</translation>
    </message>
    <message>
        <source>Not signed</source>
        <translation>Tidak ditandatangani</translation>
    </message>
    <message>
        <source>Nothing on or before that day can be added or changed until you reopen it in Settings. Months that are reconciled and paid are a good place to close.</source>
        <translation>Tidak ada yang bisa ditambahkan atau diubah pada atau sebelum tanggal itu sampai Anda membukanya lagi di Pengaturan. Bulan yang sudah direkonsiliasi dan dibayar adalah titik yang baik untuk ditutup.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Open Workspace</source>
        <translation>Buka Ruang Kerja</translation>
    </message>
    <message>
        <source>Opening %@…</source>
        <translation>Membuka %@…</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produk</translation>
    </message>
    <message>
        <source>Program</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>Rate (%)</source>
        <translation>Tarif (%)</translation>
    </message>
    <message>
        <source>Read “Double-entry in five minutes”</source>
        <translation>Baca “Pembukuan berpasangan dalam lima menit”</translation>
    </message>
    <message>
        <source>Record a %@ trade</source>
        <translation>Catat transaksi %@</translation>
    </message>
    <message>
        <source>Remove from list</source>
        <translation>Hapus dari daftar</translation>
    </message>
    <message>
        <source>Remove image</source>
        <translation>Hapus gambar</translation>
    </message>
    <message>
        <source>Reporting currency</source>
        <translation>Mata uang laporan</translation>
    </message>
    <message>
        <source>Reports, budgets and goals use the reporting currency; accounts can still hold others. Opening balances are dated on the books start date. You’ll add your address and tax ID in the setup checklist.</source>
        <translation>Laporan, anggaran, dan target memakai mata uang laporan; akun tetap bisa memakai mata uang lain. Saldo awal bertanggal awal pembukuan. Anda akan menambahkan alamat dan NPWP di daftar penyiapan.</translation>
    </message>
    <message>
        <source>Run</source>
        <translation>Jalankan</translation>
    </message>
    <message>
        <source>Sales tax</source>
        <translation>Pajak penjualan</translation>
    </message>
    <message>
        <source>Sample books</source>
        <translation>Pembukuan contoh</translation>
    </message>
    <message>
        <source>Saved as</source>
        <translation>Disimpan sebagai</translation>
    </message>
    <message>
        <source>Saved · %@</source>
        <translation>Tersimpan · %@</translation>
    </message>
    <message>
        <source>Saving…</source>
        <translation>Menyimpan…</translation>
    </message>
    <message>
        <source>Search and commands (Ctrl+K)</source>
        <translation>Cari dan perintah (Ctrl+K)</translation>
    </message>
    <message>
        <source>Search, run a command, or ask AI…</source>
        <translation>Cari, jalankan perintah, atau tanya AI…</translation>
    </message>
    <message>
        <source>Services</source>
        <translation>Jasa</translation>
    </message>
    <message>
        <source>Settings → Privacy &amp; security</source>
        <translation>Pengaturan → Privasi &amp; keamanan</translation>
    </message>
    <message>
        <source>Show %@</source>
        <translation>Tampilkan %@</translation>
    </message>
    <message>
        <source>Show in File Manager</source>
        <translation>Tampilkan di Pengelola File</translation>
    </message>
    <message>
        <source>Signed by</source>
        <translation>Ditandatangani oleh</translation>
    </message>
    <message>
        <source>Start small</source>
        <translation>Mulai dari yang kecil</translation>
    </message>
    <message>
        <source>Start your own</source>
        <translation>Mulai milik Anda</translation>
    </message>
    <message>
        <source>Starter chart</source>
        <translation>Bagan akun awal</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and no tax codes. Change any of them later in Chart of accounts.</source>
        <translation>Dimulai dengan %ld akun dan tanpa kode pajak. Ubah kapan saja nanti di Bagan akun.</translation>
    </message>
    <message>
        <source>Starts with %ld accounts and the tax codes %@. Change any of them later.</source>
        <translation>Dimulai dengan %ld akun dan kode pajak %@. Ubah kapan saja nanti.</translation>
    </message>
    <message>
        <source>Switch workspace</source>
        <translation>Ganti ruang kerja</translation>
    </message>
    <message>
        <source>Tax on sales</source>
        <translation>Pajak atas penjualan</translation>
    </message>
    <message>
        <source>That password is wrong. Try again.</source>
        <translation>Kata sandi salah. Coba lagi.</translation>
    </message>
    <message>
        <source>That record is no longer in the books, so its editor was closed.</source>
        <translation>Catatan itu tidak lagi ada di pembukuan, jadi penyuntingnya ditutup.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet, so the question wasn’t sent.</source>
        <translation>Obrolan AI belum tersedia di versi ini, jadi pertanyaan tidak dikirim.</translation>
    </message>
    <message>
        <source>The AI chat isn’t available in this version yet.</source>
        <translation>Obrolan AI belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>The file goes to the Trash. You can still put it back from your file manager until you empty the Trash. Agents can never delete workspaces.</source>
        <translation>File dipindahkan ke Tempat Sampah. Anda masih bisa mengembalikannya dari pengelola file sebelum Tempat Sampah dikosongkan. Agen tidak pernah dapat menghapus ruang kerja.</translation>
    </message>
    <message>
        <source>This editor isn’t available in this version yet.</source>
        <translation>Penyunting ini belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>This screen isn’t available in this version yet.</source>
        <translation>Layar ini belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>This version can’t check your password yet, so it can’t unlock.</source>
        <translation>Versi ini belum dapat memeriksa kata sandi Anda, jadi tidak dapat membuka kunci.</translation>
    </message>
    <message>
        <source>Type %@ to confirm</source>
        <translation>Ketik %@ untuk mengonfirmasi</translation>
    </message>
    <message>
        <source>Type the password you use to log in to this computer.</source>
        <translation>Ketik kata sandi yang Anda pakai untuk masuk ke komputer ini.</translation>
    </message>
    <message>
        <source>Unlock</source>
        <translation>Buka kunci</translation>
    </message>
    <message>
        <source>VAT · GST</source>
        <translation>PPN · GST</translation>
    </message>
    <message>
        <source>Vendor</source>
        <translation>Pemasok</translation>
    </message>
    <message>
        <source>Welcome to Kelvo</source>
        <translation>Selamat datang di Kelvo</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in every workspace in your list</source>
        <translation>Yang diizinkan Pengaturan → Agen AI, di setiap ruang kerja dalam daftar Anda</translation>
    </message>
    <message>
        <source>What Settings → AI agents allows, in the workspace open in Kelvo</source>
        <translation>Yang diizinkan Pengaturan → Agen AI, di ruang kerja yang terbuka di Kelvo</translation>
    </message>
    <message>
        <source>Workspaces</source>
        <translation>Ruang kerja</translation>
    </message>
    <message>
        <source>Your books are stored on this computer only</source>
        <translation>Pembukuan Anda hanya disimpan di komputer ini</translation>
    </message>
    <message>
        <source>You’re asked once for each program. If another program uses the same name, Kelvo asks again.</source>
        <translation>Anda ditanya sekali untuk setiap program. Jika program lain memakai nama yang sama, Kelvo akan bertanya lagi.</translation>
    </message>
    <message>
        <source>e.g. Harbor &amp; Pine Studio</source>
        <translation>mis. Harbor &amp; Pine Studio</translation>
    </message>
    <message>
        <source>“%@” isn’t available in this version yet.</source>
        <translation>“%@” belum tersedia di versi ini.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Bantuan</translation>
    </message>
    <message>
        <source>Transaction</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Akun</translation>
    </message>
    <message>
        <source>Money account</source>
        <translation>Akun kas</translation>
    </message>
    <message>
        <source>Rename group</source>
        <translation>Ganti nama grup</translation>
    </message>
    <message>
        <source>Recurring item</source>
        <translation>Item berulang</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Kontak</translation>
    </message>
    <message>
        <source>Tax code</source>
        <translation>Kode pajak</translation>
    </message>
    <message>
        <source>Document</source>
        <translation>Dokumen</translation>
    </message>
    <message>
        <source>Record payment</source>
        <translation>Catat pembayaran</translation>
    </message>
    <message>
        <source>Record refund</source>
        <translation>Catat pengembalian dana</translation>
    </message>
    <message>
        <source>Record tax payment</source>
        <translation>Catat pembayaran pajak</translation>
    </message>
    <message>
        <source>Record tax refund</source>
        <translation>Catat restitusi pajak</translation>
    </message>
    <message>
        <source>Mark as filed</source>
        <translation>Tandai sudah dilaporkan</translation>
    </message>
    <message>
        <source>Scenario change</source>
        <translation>Perubahan skenario</translation>
    </message>
    <message>
        <source>Budget</source>
        <translation>Anggaran</translation>
    </message>
    <message>
        <source>Goal</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Ekspor</translation>
    </message>
    <message>
        <source>Import bank statement</source>
        <translation>Impor rekening koran</translation>
    </message>
    <message>
        <source>Setup proposal</source>
        <translation>Usulan penyiapan</translation>
    </message>
    <message>
        <source>Customer statement</source>
        <translation>Laporan pelanggan</translation>
    </message>
    <message>
        <source>Holding</source>
        <translation>Aset investasi</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message>
        <source>Trade</source>
        <translation>Transaksi</translation>
    </message>
    <message>
        <source>Update prices</source>
        <translation>Perbarui harga</translation>
    </message>
    <message>
        <source>Import trades</source>
        <translation>Impor transaksi</translation>
    </message>
    <message>
        <source>Void entry</source>
        <translation>Batalkan entri</translation>
    </message>
    <message>
        <source>AI provider</source>
        <translation>Penyedia AI</translation>
    </message>
    <message>
        <source>Pending changes</source>
        <translation>Perubahan tertunda</translation>
    </message>
    <message>
        <source>Company value</source>
        <translation>Nilai perusahaan</translation>
    </message>
    <message>
        <source>Investment settings</source>
        <translation>Pengaturan investasi</translation>
    </message>
    <message>
        <source>Agency, studio, consulting</source>
        <translation>Agensi, studio, konsultan</translation>
    </message>
    <message>
        <source>Shop, e-commerce, wholesale</source>
        <translation>Toko, e-commerce, grosir</translation>
    </message>
    <message>
        <source>One person, client work</source>
        <translation>Satu orang, pekerjaan klien</translation>
    </message>
    <message>
        <source>Only what Kelvo needs to work; add the rest as you go</source>
        <translation>Hanya yang dibutuhkan Kelvo; tambahkan sisanya sambil jalan</translation>
    </message>
    <message>
        <source>No tax</source>
        <translation>Tanpa pajak</translation>
    </message>
    <message>
        <source>e.g. 8.25</source>
        <translation>mis. 8,25</translation>
    </message>
    <message>
        <source>e.g. 11</source>
        <translation>mis. 11</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Tindakan</translation>
    </message>
    <message>
        <source>Go to</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Accounts &amp; contacts</source>
        <translation>Akun &amp; kontak</translation>
    </message>
    <message>
        <source>Invoices &amp; bills</source>
        <translation>Faktur &amp; tagihan</translation>
    </message>
    <message>
        <source>Entries</source>
        <translation>Entri</translation>
    </message>
    <message>
        <source>New transaction</source>
        <translation>Transaksi baru</translation>
    </message>
    <message>
        <source>New invoice</source>
        <translation>Faktur baru</translation>
    </message>
    <message>
        <source>New bill</source>
        <translation>Tagihan baru</translation>
    </message>
    <message>
        <source>New recurring item</source>
        <translation>Item berulang baru</translation>
    </message>
    <message>
        <source>New account</source>
        <translation>Akun baru</translation>
    </message>
    <message>
        <source>New contact</source>
        <translation>Kontak baru</translation>
    </message>
    <message>
        <source>Create due drafts</source>
        <translation>Buat draf jatuh tempo</translation>
    </message>
    <message>
        <source>Import bank statement…</source>
        <translation>Impor rekening koran…</translation>
    </message>
    <message>
        <source>New holding</source>
        <translation>Aset investasi baru</translation>
    </message>
    <message>
        <source>Record trade</source>
        <translation>Catat transaksi</translation>
    </message>
    <message>
        <source>Import trades from a broker…</source>
        <translation>Impor transaksi dari pialang…</translation>
    </message>
    <message>
        <source>Back up now</source>
        <translation>Cadangkan sekarang</translation>
    </message>
    <message>
        <source>Export a copy…</source>
        <translation>Ekspor salinan…</translation>
    </message>
    <message>
        <source>Start my books</source>
        <translation>Mulai pembukuan saya</translation>
    </message>
    <message>
        <source>Name your business, pick a chart of accounts and your currency. About two minutes.</source>
        <translation>Beri nama usaha Anda, pilih bagan akun dan mata uang. Sekitar dua menit.</translation>
    </message>
    <message>
        <source>Explore the sample</source>
        <translation>Jelajahi contoh</translation>
    </message>
    <message>
        <source>Kelvo Studio, a design studio with two years of books. Nothing you do there touches your own.</source>
        <translation>Kelvo Studio, studio desain dengan pembukuan dua tahun. Apa pun yang Anda lakukan di sana tidak menyentuh milik Anda.</translation>
    </message>
    <message>
        <source>Open a file…</source>
        <translation>Buka file…</translation>
    </message>
    <message>
        <source>A .kelvo file from a backup, your accountant, or another computer.</source>
        <translation>File .kelvo dari cadangan, akuntan Anda, atau komputer lain.</translation>
    </message>
    <message>
        <source>New workspace…</source>
        <translation>Ruang kerja baru…</translation>
    </message>
    <message>
        <source>Open…</source>
        <translation>Buka…</translation>
    </message>
    <message>
        <source>Open sample books</source>
        <translation>Buka pembukuan contoh</translation>
    </message>
    <message>
        <source>Business profile…</source>
        <translation>Profil usaha…</translation>
    </message>
    <message>
        <source>No results for “%@”</source>
        <translation>Tidak ada hasil untuk “%@”</translation>
    </message>
    <message>
        <source>Clear search</source>
        <translation>Hapus pencarian</translation>
    </message>
    <message>
        <source>SUGGESTED</source>
        <translation>SARAN</translation>
    </message>
    <message>
        <source>No group</source>
        <translation>Tanpa grup</translation>
    </message>
    <message>
        <source>Find or create a group</source>
        <translation>Cari atau buat grup</translation>
    </message>
    <message>
        <source>Create group “%@”</source>
        <translation>Buat grup “%@”</translation>
    </message>
    <message>
        <source>No groups for this type yet. Type a name to create one.</source>
        <translation>Belum ada grup untuk jenis ini. Ketik nama untuk membuatnya.</translation>
    </message>
    <message>
        <source>Only groups for this account’s type are listed.</source>
        <translation>Hanya grup untuk jenis akun ini yang ditampilkan.</translation>
    </message>
    <message>
        <source>Your password couldn’t be checked: %@</source>
        <translation>Kata sandi Anda tidak dapat diperiksa: %@</translation>
    </message>
    <message>
        <source>Discount</source>
        <translation>Diskon</translation>
    </message>
    <message>
        <source>Term %ld of %ld</source>
        <translation>Termin %ld dari %ld</translation>
    </message>
    <message>
        <source>%@ holds %@</source>
        <translation>%@ menyimpan %@</translation>
    </message>
    <message>
        <source>%@ in %@</source>
        <translation>%@ dalam %@</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any bill</source>
        <translation>%@ tidak terkait dengan tagihan mana pun</translation>
    </message>
    <message>
        <source>%@ isn’t linked to any invoice</source>
        <translation>%@ tidak terkait dengan faktur mana pun</translation>
    </message>
    <message>
        <source>%@ statement showed %@ · reconciled</source>
        <translation>Laporan %@ menunjukkan %@ · direkonsiliasi</translation>
    </message>
    <message>
        <source>%@, so it stays.</source>
        <translation>%@, jadi tetap ada.</translation>
    </message>
    <message>
        <source>%ld accounts match “%@” in their name, code or group.</source>
        <translation>%ld akun cocok dengan “%@” pada nama, kode, atau grupnya.</translation>
    </message>
    <message>
        <source>%ld archived hidden</source>
        <translation>%ld diarsipkan disembunyikan</translation>
    </message>
    <message>
        <source>%ld characters</source>
        <translation>%ld karakter</translation>
    </message>
    <message>
        <source>%ld entries</source>
        <translation>%ld entri</translation>
    </message>
    <message>
        <source>%ld entries use it, so the kind stays %@.</source>
        <translation>%ld entri menggunakannya, jadi jenisnya tetap %@.</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>%ld entri menggunakan akun ini (saldo %@), jadi tidak dapat dihapus. Untuk berhenti memakainya, arsipkan dari menu … di panel: riwayatnya tetap ada di laporan Anda.</translation>
    </message>
    <message>
        <source>%ld groups</source>
        <translation>%ld grup</translation>
    </message>
    <message>
        <source>%ld of %ld shown</source>
        <translation>%ld dari %ld ditampilkan</translation>
    </message>
    <message>
        <source>+ %ld archived</source>
        <translation>+ %ld diarsipkan</translation>
    </message>
    <message>
        <source>1 account matches “%@” in its name, code or group.</source>
        <translation>1 akun cocok dengan “%@” pada nama, kode, atau grupnya.</translation>
    </message>
    <message>
        <source>1 entry</source>
        <translation>1 entri</translation>
    </message>
    <message>
        <source>1 entry uses it, so the kind stays %@.</source>
        <translation>1 entri menggunakannya, jadi jenisnya tetap %@.</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. To stop using it, archive it from the panel’s … menu: its history stays in your reports.</source>
        <translation>1 entri menggunakan akun ini (saldo %@), jadi tidak dapat dihapus. Untuk berhenti memakainya, arsipkan dari menu … di panel: riwayatnya tetap ada di laporan Anda.</translation>
    </message>
    <message>
        <source>1 group</source>
        <translation>1 grup</translation>
    </message>
    <message>
        <source>6150</source>
        <translation>6150</translation>
    </message>
    <message>
        <source>A bank, cash or card account shows on Banking and can be reconciled.</source>
        <translation>Akun bank, kas, atau kartu tampil di Perbankan dan dapat direkonsiliasi.</translation>
    </message>
    <message>
        <source>Accounts in five types, grouped the way most businesses report. Rename, add or archive accounts as you go; balances fill in as you record transactions, invoices and bills.</source>
        <translation>Akun dalam lima jenis, dikelompokkan seperti laporan kebanyakan bisnis. Ganti nama, tambah, atau arsipkan akun sambil jalan; saldo terisi saat Anda mencatat transaksi, faktur, dan tagihan.</translation>
    </message>
    <message>
        <source>Add account</source>
        <translation>Tambah akun</translation>
    </message>
    <message>
        <source>Add account here</source>
        <translation>Tambah akun di sini</translation>
    </message>
    <message>
        <source>Add another bank account to free it.</source>
        <translation>Tambahkan akun bank lain untuk membebaskannya.</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
    <message>
        <source>Archive</source>
        <translation>Arsipkan</translation>
    </message>
    <message>
        <source>Archive %@?</source>
        <translation>Arsipkan %@?</translation>
    </message>
    <message>
        <source>Archived</source>
        <translation>Diarsipkan</translation>
    </message>
    <message>
        <source>Archived accounts are searched too when Show archived is on.</source>
        <translation>Akun yang diarsipkan juga dicari saat Tampilkan arsip aktif.</translation>
    </message>
    <message>
        <source>Archived accounts are searched too.</source>
        <translation>Akun yang diarsipkan juga dicari.</translation>
    </message>
    <message>
        <source>Archived · hidden from lists and pickers. Nothing new can post here.</source>
        <translation>Diarsipkan · disembunyikan dari daftar dan pemilih. Tidak ada yang baru dapat diposting di sini.</translation>
    </message>
    <message>
        <source>Archive…</source>
        <translation>Arsipkan…</translation>
    </message>
    <message>
        <source>Asset</source>
        <translation>Aset</translation>
    </message>
    <message>
        <source>Assets = Liabilities + Equity + Income − expenses</source>
        <translation>Aset = Liabilitas + Ekuitas + Pendapatan − beban</translation>
    </message>
    <message>
        <source>Assets don’t equal Liabilities + Equity + Income − expenses. A posted entry doesn’t balance.</source>
        <translation>Aset tidak sama dengan Liabilitas + Ekuitas + Pendapatan − beban. Ada entri yang diposting tidak seimbang.</translation>
    </message>
    <message>
        <source>Balanced</source>
        <translation>Seimbang</translation>
    </message>
    <message>
        <source>Bank [kind]</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank account</source>
        <translation>Rekening bank</translation>
    </message>
    <message>
        <source>Bank, cash and card accounts are assets or liabilities: choose Asset or Liability to mark one.</source>
        <translation>Akun bank, kas, dan kartu adalah aset atau liabilitas: pilih Aset atau Liabilitas untuk menandainya.</translation>
    </message>
    <message>
        <source>Bills post what you owe suppliers to this account.</source>
        <translation>Tagihan memposting utang Anda kepada pemasok ke akun ini.</translation>
    </message>
    <message>
        <source>Card</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Card [kind]</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Cash [kind]</source>
        <translation>Kas</translation>
    </message>
    <message>
        <source>Cash account</source>
        <translation>Akun kas</translation>
    </message>
    <message>
        <source>Choose another account for this job in its account form first.</source>
        <translation>Pilih akun lain untuk tugas ini di formulir akunnya terlebih dahulu.</translation>
    </message>
    <message>
        <source>Code</source>
        <translation>Kode</translation>
    </message>
    <message>
        <source>Copy code</source>
        <translation>Salin kode</translation>
    </message>
    <message>
        <source>Couldn’t delete the account</source>
        <translation>Tidak dapat menghapus akun</translation>
    </message>
    <message>
        <source>Couldn’t remove the group</source>
        <translation>Tidak dapat menghapus grup</translation>
    </message>
    <message>
        <source>Couldn’t save the account</source>
        <translation>Tidak dapat menyimpan akun</translation>
    </message>
    <message>
        <source>Credit</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Currencies</source>
        <translation>Mata uang</translation>
    </message>
    <message>
        <source>Debit</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Delete %@?</source>
        <translation>Hapus %@?</translation>
    </message>
    <message>
        <source>Delete account</source>
        <translation>Hapus akun</translation>
    </message>
    <message>
        <source>Delete…</source>
        <translation>Hapus…</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Doesn’t match open bills</source>
        <translation>Tidak cocok dengan tagihan terbuka</translation>
    </message>
    <message>
        <source>Doesn’t match open invoices</source>
        <translation>Tidak cocok dengan faktur terbuka</translation>
    </message>
    <message>
        <source>Earlier years</source>
        <translation>Tahun sebelumnya</translation>
    </message>
    <message>
        <source>Earned in %@</source>
        <translation>Diperoleh pada %@</translation>
    </message>
    <message>
        <source>Earned since %@</source>
        <translation>Diperoleh sejak %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years · not posted</source>
        <translation>Laba tahun-tahun sebelumnya · tidak diposting</translation>
    </message>
    <message>
        <source>Edit account</source>
        <translation>Edit akun</translation>
    </message>
    <message>
        <source>Exchange gains and losses</source>
        <translation>Laba rugi selisih kurs</translation>
    </message>
    <message>
        <source>Expense</source>
        <translation>Beban</translation>
    </message>
    <message>
        <source>Gains and losses from exchange rates are booked here.</source>
        <translation>Laba dan rugi dari kurs dibukukan di sini.</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grup</translation>
    </message>
    <message>
        <source>Group actions</source>
        <translation>Tindakan grup</translation>
    </message>
    <message>
        <source>Hide unused</source>
        <translation>Sembunyikan yang tidak dipakai</translation>
    </message>
    <message>
        <source>Income − expenses</source>
        <translation>Pendapatan − beban</translation>
    </message>
    <message>
        <source>Invoices post what customers owe to this account.</source>
        <translation>Faktur memposting piutang pelanggan ke akun ini.</translation>
    </message>
    <message>
        <source>It appears in your chart, pickers and reports.</source>
        <translation>Akun ini muncul di bagan, pemilih, dan laporan Anda.</translation>
    </message>
    <message>
        <source>It has no entries, so nothing else changes. You can undo this from Activity.</source>
        <translation>Akun ini tidak punya entri, jadi tidak ada yang lain berubah. Anda dapat membatalkannya dari Aktivitas.</translation>
    </message>
    <message>
        <source>It has no entries.</source>
        <translation>Tidak ada entri.</translation>
    </message>
    <message>
        <source>It leaves lists and pickers, and nothing new can post to it. Its history stays in the books and every report, and Restore brings it back.</source>
        <translation>Akun hilang dari daftar dan pemilih, dan tidak ada yang baru dapat diposting. Riwayatnya tetap ada di pembukuan dan setiap laporan, dan Pulihkan mengembalikannya.</translation>
    </message>
    <message>
        <source>Its %ld accounts stay and move out of the group. Nothing in the books changes.</source>
        <translation>%ld akunnya tetap ada dan keluar dari grup. Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message>
        <source>Its %ld entries and %@ still count in %@ and every report.</source>
        <translation>%ld entrinya dan %@ tetap dihitung di %@ dan setiap laporan.</translation>
    </message>
    <message>
        <source>Its account stays and moves out of the group. Nothing in the books changes.</source>
        <translation>Akunnya tetap ada dan keluar dari grup. Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message>
        <source>Its balance of %@ still counts in the totals.</source>
        <translation>Saldonya sebesar %@ tetap dihitung dalam total.</translation>
    </message>
    <message>
        <source>Its entry and %@ still count in %@ and every report.</source>
        <translation>Entrinya dan %@ tetap dihitung di %@ dan setiap laporan.</translation>
    </message>
    <message>
        <source>It’s your only bank account, so Banking and transactions need it.</source>
        <translation>Ini satu-satunya rekening bank Anda, jadi Perbankan dan transaksi membutuhkannya.</translation>
    </message>
    <message>
        <source>Kind</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Last entry</source>
        <translation>Entri terakhir</translation>
    </message>
    <message>
        <source>Last reconciled</source>
        <translation>Terakhir direkonsiliasi</translation>
    </message>
    <message>
        <source>Learn the chart</source>
        <translation>Pelajari bagan</translation>
    </message>
    <message>
        <source>Liability</source>
        <translation>Liabilitas</translation>
    </message>
    <message>
        <source>List</source>
        <translation>Daftar</translation>
    </message>
    <message>
        <source>Locked while it does this job.</source>
        <translation>Terkunci selama menjalankan tugas ini.</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Cocok</translation>
    </message>
    <message>
        <source>Merge into…</source>
        <translation>Gabungkan ke…</translation>
    </message>
    <message>
        <source>Most accounts use one. A multi-currency wallet can hold several.</source>
        <translation>Sebagian besar akun memakai satu. Dompet multimata uang dapat menyimpan beberapa.</translation>
    </message>
    <message>
        <source>Name it to add it</source>
        <translation>Beri nama untuk menambahkannya</translation>
    </message>
    <message>
        <source>Name, code and group were searched.</source>
        <translation>Nama, kode, dan grup telah dicari.</translation>
    </message>
    <message>
        <source>Never reconciled</source>
        <translation>Belum pernah direkonsiliasi</translation>
    </message>
    <message>
        <source>New account in %@</source>
        <translation>Akun baru di %@</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Berikutnya</translation>
    </message>
    <message>
        <source>Next free</source>
        <translation>Berikutnya yang kosong</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Tidak</translation>
    </message>
    <message>
        <source>No entries use this account yet, so it can be deleted.</source>
        <translation>Belum ada entri yang memakai akun ini, jadi dapat dihapus.</translation>
    </message>
    <message>
        <source>No entries yet</source>
        <translation>Belum ada entri</translation>
    </message>
    <message>
        <source>Nobody has used this account yet, so it can be deleted from the … menu.</source>
        <translation>Belum ada yang memakai akun ini, jadi dapat dihapus dari menu ….</translation>
    </message>
    <message>
        <source>Nobody has used this account yet. It does a job for the app, so it stays.</source>
        <translation>Belum ada yang memakai akun ini. Akun ini menjalankan tugas untuk aplikasi, jadi tetap ada.</translation>
    </message>
    <message>
        <source>None set: it posts in %@, the books’ currency.</source>
        <translation>Tidak ada: akun memposting dalam %@, mata uang pembukuan.</translation>
    </message>
    <message>
        <source>Normal balance</source>
        <translation>Saldo normal</translation>
    </message>
    <message>
        <source>Not yet</source>
        <translation>Belum</translation>
    </message>
    <message>
        <source>Nothing is posted yet, so every account is unused.</source>
        <translation>Belum ada yang diposting, jadi semua akun tidak dipakai.</translation>
    </message>
    <message>
        <source>Nothing to show</source>
        <translation>Tidak ada yang ditampilkan</translation>
    </message>
    <message>
        <source>Off by %@</source>
        <translation>Selisih %@</translation>
    </message>
    <message>
        <source>Only bank account</source>
        <translation>Satu-satunya rekening bank</translation>
    </message>
    <message>
        <source>Open in ledger</source>
        <translation>Buka di buku besar</translation>
    </message>
    <message>
        <source>Pick one, or type a name to create it.</source>
        <translation>Pilih salah satu, atau ketik nama untuk membuatnya.</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Sebelumnya</translation>
    </message>
    <message>
        <source>Profit of earlier fiscal years. Income and expenses restart at each fiscal year, so this line keeps the books balanced. Nothing is posted.</source>
        <translation>Laba tahun buku sebelumnya. Pendapatan dan beban mulai lagi setiap tahun buku, jadi baris ini menjaga pembukuan tetap seimbang. Tidak ada yang diposting.</translation>
    </message>
    <message>
        <source>Reconcile</source>
        <translation>Rekonsiliasi</translation>
    </message>
    <message>
        <source>Remove group</source>
        <translation>Hapus grup</translation>
    </message>
    <message>
        <source>Remove group…</source>
        <translation>Hapus grup…</translation>
    </message>
    <message>
        <source>Remove the group “%@”?</source>
        <translation>Hapus grup “%@”?</translation>
    </message>
    <message>
        <source>Rename group…</source>
        <translation>Ganti nama grup…</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Pulihkan</translation>
    </message>
    <message>
        <source>Role</source>
        <translation>Peran</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message>
        <source>Search name, code or group</source>
        <translation>Cari nama, kode, atau grup</translation>
    </message>
    <message>
        <source>Searching names, codes and group names</source>
        <translation>Mencari nama, kode, dan nama grup</translation>
    </message>
    <message>
        <source>Show archived</source>
        <translation>Tampilkan arsip</translation>
    </message>
    <message>
        <source>Show archived accounts</source>
        <translation>Tampilkan akun yang diarsipkan</translation>
    </message>
    <message>
        <source>Shows on Banking and can be reconciled.</source>
        <translation>Tampil di Perbankan dan dapat direkonsiliasi.</translation>
    </message>
    <message>
        <source>Spent in %@</source>
        <translation>Dibelanjakan pada %@</translation>
    </message>
    <message>
        <source>Spent since %@</source>
        <translation>Dibelanjakan sejak %@</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Jenis</translation>
    </message>
    <message>
        <source>Used by</source>
        <translation>Dipakai oleh</translation>
    </message>
    <message>
        <source>Used by bills</source>
        <translation>Dipakai oleh tagihan</translation>
    </message>
    <message>
        <source>Used by invoices</source>
        <translation>Dipakai oleh faktur</translation>
    </message>
    <message>
        <source>You can rename it, but it can’t be deleted, archived or changed to another type while it does this job.</source>
        <translation>Anda dapat mengganti namanya, tetapi tidak dapat menghapus, mengarsipkan, atau mengubah jenisnya selama menjalankan tugas ini.</translation>
    </message>
    <message>
        <source>Your starter chart</source>
        <translation>Bagan awal Anda</translation>
    </message>
    <message>
        <source>e.g. Software subscriptions</source>
        <translation>mis. Langganan perangkat lunak</translation>
    </message>
    <message>
        <source>from the group’s menu</source>
        <translation>dari menu grup</translation>
    </message>
    <message>
        <source>group name matches</source>
        <translation>nama grup cocok</translation>
    </message>
    <message>
        <source>in credit</source>
        <translation>dalam kredit</translation>
    </message>
    <message>
        <source>last %@</source>
        <translation>terakhir %@</translation>
    </message>
    <message>
        <source>no entries</source>
        <translation>tanpa entri</translation>
    </message>
    <message>
        <source>nothing since %@</source>
        <translation>tidak ada sejak %@</translation>
    </message>
    <message>
        <source>one entry</source>
        <translation>satu entri</translation>
    </message>
    <message>
        <source>owed</source>
        <translation>terutang</translation>
    </message>
    <message>
        <source>shown while open</source>
        <translation>ditampilkan selama terbuka</translation>
    </message>
    <message>
        <source>Every account here is unused. Turn off Hide unused to see them.</source>
        <translation>Semua akun di sini tidak dipakai. Matikan Sembunyikan yang tidak dipakai untuk melihatnya.</translation>
    </message>
    <message>
        <source>%@ already exists in %@.</source>
        <translation>%@ sudah ada di %@.</translation>
    </message>
    <message>
        <source>%@ goes away and its accounts keep their codes, names and history. Nothing in the books changes.</source>
        <translation>%@ dihapus dan akun-akunnya tetap memiliki kode, nama, dan riwayatnya. Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message>
        <source>%ld accounts in %@</source>
        <translation>%ld akun di %@</translation>
    </message>
    <message>
        <source>1 account in %@</source>
        <translation>1 akun di %@</translation>
    </message>
    <message>
        <source>Choose a group</source>
        <translation>Pilih grup</translation>
    </message>
    <message>
        <source>Couldn’t merge the groups</source>
        <translation>Tidak dapat menggabungkan grup</translation>
    </message>
    <message>
        <source>Couldn’t rename the group</source>
        <translation>Tidak dapat mengganti nama grup</translation>
    </message>
    <message>
        <source>Into</source>
        <translation>Ke</translation>
    </message>
    <message>
        <source>Merge</source>
        <translation>Gabungkan</translation>
    </message>
    <message>
        <source>Merge %@ into…</source>
        <translation>Gabungkan %@ ke…</translation>
    </message>
    <message>
        <source>Merge into %@</source>
        <translation>Gabungkan ke %@</translation>
    </message>
    <message>
        <source>Nothing in the books changes.</source>
        <translation>Tidak ada yang berubah di pembukuan.</translation>
    </message>
    <message>
        <source>Only groups in %@ are listed.</source>
        <translation>Hanya grup di %@ yang ditampilkan.</translation>
    </message>
    <message>
        <source>Renames it on all %ld accounts.</source>
        <translation>Mengganti namanya di semua %ld akun.</translation>
    </message>
    <message>
        <source>Renames it on its account.</source>
        <translation>Mengganti namanya di akunnya.</translation>
    </message>
    <message>
        <source>There is no other group in %@ to merge into. Rename it to create one.</source>
        <translation>Tidak ada grup lain di %@ untuk digabungkan. Ganti namanya untuk membuat grup.</translation>
    </message>
    <message>
        <source>Draft</source>
        <translation>Draf</translation>
    </message>
    <message>
        <source>1 page</source>
        <translation>1 halaman</translation>
    </message>
    <message>
        <source>%ld pages</source>
        <translation>%ld halaman</translation>
    </message>
    <message>
        <source>Full invoice</source>
        <translation>Faktur lengkap</translation>
    </message>
    <message>
        <source>Payment request · term %ld of %ld</source>
        <translation>Permintaan pembayaran · termin %ld dari %ld</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Cetak</translation>
    </message>
    <message>
        <source>Export PDF</source>
        <translation>Ekspor PDF</translation>
    </message>
    <message>
        <source>Not in the books any more</source>
        <translation>Tidak ada lagi di pembukuan</translation>
    </message>
    <message>
        <source>This document was deleted or undone.</source>
        <translation>Dokumen ini dihapus atau dibatalkan.</translation>
    </message>
    <message>
        <source>Couldn’t make the preview</source>
        <translation>Pratinjau tidak dapat dibuat</translation>
    </message>
    <message>
        <source>Try Export PDF instead.</source>
        <translation>Coba Ekspor PDF saja.</translation>
    </message>
    <message>
        <source>Couldn’t export</source>
        <translation>Gagal mengekspor</translation>
    </message>
    <message>
        <source>Password-protect the PDF</source>
        <translation>Lindungi PDF dengan kata sandi</translation>
    </message>
    <message>
        <source>It opens only with the password. Send the password separately, by message or a call.</source>
        <translation>Hanya terbuka dengan kata sandi. Kirim kata sandi secara terpisah, lewat pesan atau telepon.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Kata sandi</translation>
    </message>
    <message>
        <source>Suggest</source>
        <translation>Sarankan</translation>
    </message>
    <message>
        <source>Use at least 6 characters.</source>
        <translation>Gunakan minimal 6 karakter.</translation>
    </message>
    <message>
        <source>Use at least 6 characters for the password, or untick Password-protect the PDF.</source>
        <translation>Gunakan minimal 6 karakter untuk kata sandi, atau hapus centang Lindungi PDF dengan kata sandi.</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Pratinjau</translation>
    </message>
    <message>
        <source>Exactly what the PDF looks like</source>
        <translation>Persis seperti tampilan PDF</translation>
    </message>
    <message>
        <source>Fit the page, or show it at 100%</source>
        <translation>Paskan halaman, atau tampilkan 100%</translation>
    </message>
    <message>
        <source>%ld bills are still open (%@) on %@.</source>
        <translation>%ld tagihan masih terbuka (%@) di %@.</translation>
    </message>
    <message>
        <source>%ld invoices are still open (%@) on %@.</source>
        <translation>%ld faktur masih terbuka (%@) di %@.</translation>
    </message>
    <message>
        <source>1 bill is still open (%@) on %@.</source>
        <translation>1 tagihan masih terbuka (%@) di %@.</translation>
    </message>
    <message>
        <source>1 invoice is still open (%@) on %@.</source>
        <translation>1 faktur masih terbuka (%@) di %@.</translation>
    </message>
    <message>
        <source>Bills already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Tagihan yang sudah diterbitkan tetap diselesaikan di %@: pembayaran, pengembalian dana, dan nota kreditnya menyelesaikan akun tempat tagihan itu diterbitkan.</translation>
    </message>
    <message>
        <source>Choose account</source>
        <translation>Pilih akun</translation>
    </message>
    <message>
        <source>Couldn’t switch the account</source>
        <translation>Tidak dapat mengganti akun</translation>
    </message>
    <message>
        <source>From now on, every new bill posts what you owe to %@.</source>
        <translation>Mulai sekarang, setiap tagihan baru memposting utang Anda ke %@.</translation>
    </message>
    <message>
        <source>From now on, every new invoice posts what the customer owes to %@.</source>
        <translation>Mulai sekarang, setiap faktur baru memposting piutang pelanggan ke %@.</translation>
    </message>
    <message>
        <source>From now on, gains and losses from exchange rates are booked to %@.</source>
        <translation>Mulai sekarang, laba dan rugi kurs dibukukan ke %@.</translation>
    </message>
    <message>
        <source>Hand this job to</source>
        <translation>Serahkan tugas ini ke</translation>
    </message>
    <message>
        <source>Invoices already issued keep settling on %@: their payments, refunds and credit notes clear the account they were issued to.</source>
        <translation>Faktur yang sudah diterbitkan tetap diselesaikan di %@: pembayaran, pengembalian dana, dan nota kreditnya menyelesaikan akun tempat faktur itu diterbitkan.</translation>
    </message>
    <message>
        <source>No other account can do this job yet: add one of the same type first.</source>
        <translation>Belum ada akun lain yang dapat menjalankan tugas ini: tambahkan akun dengan jenis yang sama terlebih dahulu.</translation>
    </message>
    <message>
        <source>Now</source>
        <translation>Sekarang</translation>
    </message>
    <message>
        <source>Past entries don’t move: %@ keeps its %@ and its history.</source>
        <translation>Entri lama tidak berpindah: %@ tetap memiliki %@ dan riwayatnya.</translation>
    </message>
    <message>
        <source>Switch…</source>
        <translation>Ganti…</translation>
    </message>
    <message>
        <source>They are paid off there, so both accounts hold some for a while; the Aging report and the check in the panel add them up.</source>
        <translation>Semuanya dilunasi di sana, jadi kedua akun menyimpan sebagian untuk sementara; laporan Umur piutang dan pemeriksaan di panel menjumlahkannya.</translation>
    </message>
    <message>
        <source>Use %@</source>
        <translation>Gunakan %@</translation>
    </message>
    <message>
        <source>Use %@ for bills</source>
        <translation>Gunakan %@ untuk tagihan</translation>
    </message>
    <message>
        <source>Use %@ for bills?</source>
        <translation>Gunakan %@ untuk tagihan?</translation>
    </message>
    <message>
        <source>Use %@ for exchange gains and losses?</source>
        <translation>Gunakan %@ untuk laba rugi selisih kurs?</translation>
    </message>
    <message>
        <source>Use %@ for invoices</source>
        <translation>Gunakan %@ untuk faktur</translation>
    </message>
    <message>
        <source>Use %@ for invoices?</source>
        <translation>Gunakan %@ untuk faktur?</translation>
    </message>
    <message>
        <source>You can switch back here any time.</source>
        <translation>Anda dapat mengganti kembali di sini kapan saja.</translation>
    </message>
    <message>
        <source>Kelvo is trying to %@.</source>
        <translation>Kelvo mencoba %@.</translation>
    </message>
    <message>
        <source>Type your login password to allow this.</source>
        <translation>Ketik kata sandi masuk Anda untuk mengizinkannya.</translation>
    </message>
    <message>
        <source>%@ · no rate</source>
        <translation>%@ · tanpa kurs</translation>
    </message>
    <message>
        <source>Balances</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Recent activity</source>
        <translation>Aktivitas terbaru</translation>
    </message>
    <message>
        <source>in %@</source>
        <translation>dalam %@</translation>
    </message>
    <message>
        <source>rate</source>
        <translation>kurs</translation>
    </message>
    <message>
        <source>%@ fixes the separators for all its invoices, so this %@ invoice is written %@, not %@.</source>
        <translation>%@ menetapkan pemisah untuk semua fakturnya, jadi faktur %@ ini ditulis %@, bukan %@.</translation>
    </message>
    <message>
        <source>This invoice is in %@ and %@, so amounts are written %@.</source>
        <translation>Faktur ini dalam %@ dan %@, jadi jumlah ditulis %@.</translation>
    </message>
    <message>
        <source>Your books stay in %@ (%@).</source>
        <translation>Pembukuan Anda tetap dalam %@ (%@).</translation>
    </message>
    <message>
        <source>How amounts are written on this invoice</source>
        <translation>Cara jumlah ditulis di faktur ini</translation>
    </message>
    <message>
        <source>%@ on %@</source>
        <translation>%@ atas %@</translation>
    </message>
    <message>
        <source>Accepted by</source>
        <translation>Disetujui oleh</translation>
    </message>
    <message>
        <source>Account name</source>
        <translation>Nama rekening</translation>
    </message>
    <message>
        <source>Account number</source>
        <translation>Nomor rekening</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>Amount due</source>
        <translation>Jumlah terutang</translation>
    </message>
    <message>
        <source>Amount due now</source>
        <translation>Terutang sekarang</translation>
    </message>
    <message>
        <source>Amount in words</source>
        <translation>Terbilang</translation>
    </message>
    <message>
        <source>Amount paid</source>
        <translation>Jumlah dibayar</translation>
    </message>
    <message>
        <source>Attn. %@</source>
        <translation>Up. %@</translation>
    </message>
    <message>
        <source>Balance due</source>
        <translation>Sisa tagihan</translation>
    </message>
    <message>
        <source>Bank</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>Bank details print once the invoice is issued.</source>
        <translation>Rincian bank dicetak setelah faktur diterbitkan.</translation>
    </message>
    <message>
        <source>Bill</source>
        <translation>Tagihan pemasok</translation>
    </message>
    <message>
        <source>Bill from %@</source>
        <translation>Tagihan dari %@</translation>
    </message>
    <message>
        <source>Billed in full on %@, paid in parts</source>
        <translation>Ditagih penuh pada %@, dibayar bertahap</translation>
    </message>
    <message>
        <source>Billed to</source>
        <translation>Ditagihkan kepada</translation>
    </message>
    <message>
        <source>Branch, SWIFT or IBAN</source>
        <translation>Cabang, SWIFT atau IBAN</translation>
    </message>
    <message>
        <source>Brought forward</source>
        <translation>Saldo pindahan</translation>
    </message>
    <message>
        <source>Carried forward</source>
        <translation>Saldo dipindahkan</translation>
    </message>
    <message>
        <source>Contract total</source>
        <translation>Total kontrak</translation>
    </message>
    <message>
        <source>Credit note</source>
        <translation>Nota kredit</translation>
    </message>
    <message>
        <source>Credit total</source>
        <translation>Total nota kredit</translation>
    </message>
    <message>
        <source>Credited</source>
        <translation>Dikreditkan</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Date, name and signature</source>
        <translation>Tanggal, nama, dan tanda tangan</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Deskripsi</translation>
    </message>
    <message>
        <source>Details</source>
        <translation>Rincian</translation>
    </message>
    <message>
        <source>Disc.</source>
        <translation>Disk.</translation>
    </message>
    <message>
        <source>Draft · not issued yet, don’t pay it.</source>
        <translation>Draf · belum diterbitkan, jangan dibayar.</translation>
    </message>
    <message>
        <source>Due</source>
        <translation>Jatuh tempo</translation>
    </message>
    <message>
        <source>For</source>
        <translation>Untuk</translation>
    </message>
    <message>
        <source>Internal copy</source>
        <translation>Salinan internal</translation>
    </message>
    <message>
        <source>Internal copy of the supplier’s bill.</source>
        <translation>Salinan internal tagihan pemasok.</translation>
    </message>
    <message>
        <source>Invoice</source>
        <translation>Faktur</translation>
    </message>
    <message>
        <source>Invoice %@</source>
        <translation>Faktur %@</translation>
    </message>
    <message>
        <source>Invoice total</source>
        <translation>Total faktur</translation>
    </message>
    <message>
        <source>Issued</source>
        <translation>Diterbitkan</translation>
    </message>
    <message>
        <source>Left after this</source>
        <translation>Sisa setelah ini</translation>
    </message>
    <message>
        <source>Left to pay</source>
        <translation>Sisa yang harus dibayar</translation>
    </message>
    <message>
        <source>Next payment</source>
        <translation>Pembayaran berikutnya</translation>
    </message>
    <message>
        <source>No bank account in %@ is set up. Ask %@ for payment details.</source>
        <translation>Belum ada rekening bank dalam %@. Mintalah rincian pembayaran kepada %@.</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>No.</translation>
    </message>
    <message>
        <source>Not yet [paid]</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Nothing else to pay</source>
        <translation>Tidak ada lagi yang harus dibayar</translation>
    </message>
    <message>
        <source>Number given on issue</source>
        <translation>Nomor diberikan saat terbit</translation>
    </message>
    <message>
        <source>Paid</source>
        <translation>Lunas</translation>
    </message>
    <message>
        <source>Paid in full on %@. Thank you!</source>
        <translation>Lunas pada %@. Terima kasih!</translation>
    </message>
    <message>
        <source>Paid so far</source>
        <translation>Dibayar sejauh ini</translation>
    </message>
    <message>
        <source>Part paid</source>
        <translation>Dibayar sebagian</translation>
    </message>
    <message>
        <source>Pay to</source>
        <translation>Bayar ke</translation>
    </message>
    <message>
        <source>Payment by bank transfer</source>
        <translation>Pembayaran melalui transfer bank</translation>
    </message>
    <message>
        <source>Payment plan</source>
        <translation>Rencana pembayaran</translation>
    </message>
    <message>
        <source>Payment request</source>
        <translation>Permintaan pembayaran</translation>
    </message>
    <message>
        <source>Payments go to the oldest term first.</source>
        <translation>Pembayaran dialokasikan ke termin tertua lebih dulu.</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Jml.</translation>
    </message>
    <message>
        <source>Questions? %@</source>
        <translation>Ada pertanyaan? %@</translation>
    </message>
    <message>
        <source>Quote</source>
        <translation>Penawaran</translation>
    </message>
    <message>
        <source>Received %@ of %@ · on %@</source>
        <translation>Diterima %@ dari %@ · pada %@</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referensi</translation>
    </message>
    <message>
        <source>Refund due</source>
        <translation>Pengembalian terutang</translation>
    </message>
    <message>
        <source>Sent</source>
        <translation>Dikirim</translation>
    </message>
    <message>
        <source>Stamp and signature</source>
        <translation>Stempel dan tanda tangan</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Subtotal</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Subtotal · discounts included</source>
        <translation>Subtotal · termasuk diskon</translation>
    </message>
    <message>
        <source>Tax ID %@</source>
        <translation>NPWP %@</translation>
    </message>
    <message>
        <source>Reg. no. %@</source>
        <translation>No. registrasi %@</translation>
    </message>
    <message>
        <source>Term</source>
        <translation>Termin</translation>
    </message>
    <message>
        <source>Terms</source>
        <translation>Syarat</translation>
    </message>
    <message>
        <source>%ld payments</source>
        <translation>%ld pembayaran</translation>
    </message>
    <message>
        <source>%ld payments, billed in full</source>
        <translation>%ld pembayaran, ditagih penuh</translation>
    </message>
    <message>
        <source>Thank you for your business.</source>
        <translation>Terima kasih atas kepercayaan Anda.</translation>
    </message>
    <message>
        <source>This credit note</source>
        <translation>Nota kredit ini</translation>
    </message>
    <message>
        <source>This credit note reduces invoice %@.</source>
        <translation>Nota kredit ini mengurangi faktur %@.</translation>
    </message>
    <message>
        <source>This invoice was voided. Don’t pay it.</source>
        <translation>Faktur ini dibatalkan. Jangan dibayar.</translation>
    </message>
    <message>
        <source>This payment closes invoice %@.</source>
        <translation>Pembayaran ini melunasi faktur %@.</translation>
    </message>
    <message>
        <source>This request</source>
        <translation>Permintaan ini</translation>
    </message>
    <message>
        <source>Then</source>
        <translation>Selanjutnya</translation>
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
        <translation>Total terutang sekarang</translation>
    </message>
    <message>
        <source>Unit price</source>
        <translation>Harga satuan</translation>
    </message>
    <message>
        <source>Unpaid</source>
        <translation>Belum dibayar</translation>
    </message>
    <message>
        <source>Valid until</source>
        <translation>Berlaku sampai</translation>
    </message>
    <message>
        <source>Vendor credit</source>
        <translation>Nota kredit pemasok</translation>
    </message>
    <message>
        <source>Voided</source>
        <translation>Dibatalkan</translation>
    </message>
    <message>
        <source>continued</source>
        <translation>lanjutan</translation>
    </message>
    <message>
        <source>internal copy</source>
        <translation>salinan internal</translation>
    </message>
    <message>
        <source>term %ld of %ld</source>
        <translation>termin %ld dari %ld</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to a bill, so they never show up as something to pay.</source>
        <translation>Entri yang diposting langsung ke akun ini tidak terkait tagihan, jadi tidak pernah muncul sebagai sesuatu yang harus dibayar.</translation>
    </message>
    <message>
        <source>Entries posted straight to this account don’t belong to an invoice, so nobody is asked to pay them. Use an invoice, or post them elsewhere.</source>
        <translation>Entri yang diposting langsung ke akun ini tidak terkait faktur, jadi tidak ada yang diminta membayarnya. Gunakan faktur, atau posting ke akun lain.</translation>
    </message>
    <message>
        <source>In the books</source>
        <translation>Di pembukuan</translation>
    </message>
    <message>
        <source>Matches open bills</source>
        <translation>Cocok dengan tagihan terbuka</translation>
    </message>
    <message>
        <source>Matches open invoices</source>
        <translation>Cocok dengan faktur terbuka</translation>
    </message>
    <message>
        <source>Not linked to a document</source>
        <translation>Tidak terkait dokumen</translation>
    </message>
    <message>
        <source>Open bills</source>
        <translation>Tagihan terbuka</translation>
    </message>
    <message>
        <source>Open invoices</source>
        <translation>Faktur terbuka</translation>
    </message>
    <message>
        <source>Printed in %@ and %@ for %@. The app’s screens keep %@.</source>
        <translation>Dicetak dalam %@ dan %@ untuk %@. Layar aplikasi tetap %@.</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Before your books started</source>
        <translation>Sebelum pembukuan Anda dimulai</translation>
    </message>
    <message>
        <source>Click to open the ledger</source>
        <translation>Klik untuk membuka buku besar</translation>
    </message>
    <message>
        <source>Month-end balance</source>
        <translation>Saldo akhir bulan</translation>
    </message>
    <message>
        <source>Monthly total</source>
        <translation>Total bulanan</translation>
    </message>
    <message>
        <source>books start %@</source>
        <translation>pembukuan mulai %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started. Lines dated in it will show here as they are posted.</source>
        <translation>%@ belum dimulai. Baris bertanggal di dalamnya akan tampil di sini setelah dibukukan.</translation>
    </message>
    <message>
        <source>Books closed through %@ · lines above can’t change</source>
        <translation>Buku ditutup hingga %@ · baris di atas tidak dapat diubah</translation>
    </message>
    <message>
        <source>Closing balance · %@</source>
        <translation>Saldo akhir · %@</translation>
    </message>
    <message>
        <source>Fiscal year %@ · Settings › Fiscal year &amp; closing</source>
        <translation>Tahun buku %@ · Pengaturan › Tahun buku &amp; penutupan</translation>
    </message>
    <message>
        <source>New fiscal year · %@</source>
        <translation>Tahun buku baru · %@</translation>
    </message>
    <message>
        <source>New fiscal year · %@ · the balance starts again at 0</source>
        <translation>Tahun buku baru · %@ · saldo dimulai lagi dari 0</translation>
    </message>
    <message>
        <source>No lines in %@. The balance didn’t move.</source>
        <translation>Tidak ada baris di %@. Saldo tidak berubah.</translation>
    </message>
    <message>
        <source>Opening balance · %@</source>
        <translation>Saldo awal · %@</translation>
    </message>
    <message>
        <source>Profit of the fiscal year that ended %@ · added on %@</source>
        <translation>Laba tahun buku yang berakhir %@ · ditambahkan pada %@</translation>
    </message>
    <message>
        <source>Since fiscal year start · %@</source>
        <translation>Sejak awal tahun buku · %@</translation>
    </message>
    <message>
        <source>Profit of every fiscal year before %@, worked out from income and expenses · included in the opening</source>
        <translation>Laba setiap tahun buku sebelum %@, dihitung dari pendapatan dan beban · termasuk dalam saldo awal</translation>
    </message>
    <message>
        <source>%@ balance</source>
        <translation>Saldo %@</translation>
    </message>
    <message>
        <source>%@ can still be booked on its own.</source>
        <translation>%@ masih bisa dicatat tersendiri.</translation>
    </message>
    <message>
        <source>%@ has no rate for %@, so it isn’t converted</source>
        <translation>%@ tidak punya kurs per %@, jadi tidak dikonversi</translation>
    </message>
    <message>
        <source>%@ have no rate for %@, so they aren’t converted</source>
        <translation>%@ tidak punya kurs per %@, jadi tidak dikonversi</translation>
    </message>
    <message>
        <source>%@ left out · no %@ rate</source>
        <translation>%@ tidak dihitung · tidak ada kurs per %@</translation>
    </message>
    <message>
        <source>%@ not converted</source>
        <translation>%@ tidak dikonversi</translation>
    </message>
    <message>
        <source>%@ only</source>
        <translation>hanya %@</translation>
    </message>
    <message>
        <source>%@ revaluation</source>
        <translation>Revaluasi %@</translation>
    </message>
    <message>
        <source>%@ waits for a rate.</source>
        <translation>%@ menunggu kurs.</translation>
    </message>
    <message>
        <source>%@ · %@ is %@</source>
        <translation>%@ · %@ adalah %@</translation>
    </message>
    <message>
        <source>%@ · revalued</source>
        <translation>%@ · direvaluasi</translation>
    </message>
    <message>
        <source>%@ · saved from %@</source>
        <translation>%@ · disimpan dari %@</translation>
    </message>
    <message>
        <source>%ld already in your books</source>
        <translation>%ld sudah ada di pembukuan Anda</translation>
    </message>
    <message>
        <source>%ld currencies · in %@ at %@ rates</source>
        <translation>%ld mata uang · dalam %@ dengan kurs %@</translation>
    </message>
    <message>
        <source>%ld entries use this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>%ld entri memakai akun ini (saldo %@), jadi akun ini tidak bisa dihapus. Arsipkan saja: riwayatnya tetap ada di laporan Anda.</translation>
    </message>
    <message>
        <source>%ld in a closed period</source>
        <translation>%ld dalam periode yang ditutup</translation>
    </message>
    <message>
        <source>%ld left for later · no category or unticked</source>
        <translation>%ld untuk nanti · tanpa kategori atau tidak dicentang</translation>
    </message>
    <message>
        <source>%ld need a category</source>
        <translation>%ld perlu kategori</translation>
    </message>
    <message>
        <source>%ld ready</source>
        <translation>%ld siap</translation>
    </message>
    <message>
        <source>%ld rows</source>
        <translation>%ld baris</translation>
    </message>
    <message>
        <source>%ld rows have no readable date or amount and will be skipped: %@</source>
        <translation>%ld baris tidak punya tanggal atau jumlah yang terbaca dan akan dilewati: %@</translation>
    </message>
    <message>
        <source>%ld skipped · already in your books</source>
        <translation>%ld dilewati · sudah ada di pembukuan Anda</translation>
    </message>
    <message>
        <source>%ld skipped · in a closed period</source>
        <translation>%ld dilewati · dalam periode yang ditutup</translation>
    </message>
    <message>
        <source>%ld transactions added to %@</source>
        <translation>%ld transaksi ditambahkan ke %@</translation>
    </message>
    <message>
        <source>1 entry uses this account (balance %@), so it can’t be deleted. Archive it instead: its history stays in your reports.</source>
        <translation>1 entri memakai akun ini (saldo %@), jadi akun ini tidak bisa dihapus. Arsipkan saja: riwayatnya tetap ada di laporan Anda.</translation>
    </message>
    <message>
        <source>1 row</source>
        <translation>1 baris</translation>
    </message>
    <message>
        <source>1 row has no readable date or amount and will be skipped: %@</source>
        <translation>1 baris tidak punya tanggal atau jumlah yang terbaca dan akan dilewati: %@</translation>
    </message>
    <message>
        <source>1 transaction added to %@</source>
        <translation>1 transaksi ditambahkan ke %@</translation>
    </message>
    <message>
        <source>1030</source>
        <translation>1030</translation>
    </message>
    <message>
        <source>A CSV or Excel file downloaded from your bank’s website.</source>
        <translation>File CSV atau Excel yang diunduh dari situs web bank Anda.</translation>
    </message>
    <message>
        <source>A card in credit stays under Cards: this amount isn’t added to Cash.</source>
        <translation>Kartu yang bersaldo kredit tetap di Kartu: jumlah ini tidak ditambahkan ke Kas.</translation>
    </message>
    <message>
        <source>A multi-currency wallet (Wise, Revolut) can hold several.</source>
        <translation>Dompet multimata uang (Wise, Revolut) bisa menyimpan beberapa.</translation>
    </message>
    <message>
        <source>Add rule</source>
        <translation>Tambah aturan</translation>
    </message>
    <message>
        <source>All %ld</source>
        <translation>Semua %ld</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua file</translation>
    </message>
    <message>
        <source>Already in your books · %@</source>
        <translation>Sudah ada di pembukuan Anda · %@</translation>
    </message>
    <message>
        <source>Always use %@ for descriptions containing</source>
        <translation>Selalu gunakan %@ untuk deskripsi yang memuat</translation>
    </message>
    <message>
        <source>Amounts</source>
        <translation>Jumlah</translation>
    </message>
    <message>
        <source>An import is one change. Undo it from the result or from Activity.</source>
        <translation>Satu impor adalah satu perubahan. Urungkan dari hasilnya atau dari Aktivitas.</translation>
    </message>
    <message>
        <source>Balance (check only)</source>
        <translation>Saldo (hanya untuk cek)</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, and so does %@ on that day. They match.</source>
        <translation>Cek saldo: file berakhir di %@ pada %@, begitu pula %@ pada hari itu. Keduanya cocok.</translation>
    </message>
    <message>
        <source>Balance check: the file ends at %@ on %@, but %@ shows %@ on that day. Reconcile to find the difference.</source>
        <translation>Cek saldo: file berakhir di %@ pada %@, tetapi %@ menunjukkan %@ pada hari itu. Rekonsiliasi untuk menemukan selisihnya.</translation>
    </message>
    <message>
        <source>Bank and cash</source>
        <translation>Bank dan kas</translation>
    </message>
    <message>
        <source>Bank and cash are assets in Cash and bank. A card is a liability in Credit cards, shown as owed.</source>
        <translation>Bank dan kas adalah aset di Kas dan bank. Kartu adalah liabilitas di Kartu kredit, ditampilkan sebagai utang.</translation>
    </message>
    <message>
        <source>Bank import</source>
        <translation>Impor bank</translation>
    </message>
    <message>
        <source>Banking lists the accounts your money sits in, with their balances in every currency. Add one, then import its statements to bring in what happened.</source>
        <translation>Perbankan menampilkan akun tempat uang Anda berada, beserta saldonya dalam setiap mata uang. Tambahkan satu, lalu impor rekening korannya untuk memasukkan transaksinya.</translation>
    </message>
    <message>
        <source>Book %@ revaluation</source>
        <translation>Catat revaluasi %@</translation>
    </message>
    <message>
        <source>Book revaluation</source>
        <translation>Catat revaluasi</translation>
    </message>
    <message>
        <source>Booked %@ to %@ on %@.</source>
        <translation>%@ dicatat ke %@ pada %@.</translation>
    </message>
    <message>
        <source>Booked the %@ revaluation · %@ · %@</source>
        <translation>Revaluasi %@ dicatat · %@ · %@</translation>
    </message>
    <message>
        <source>Booked · %@</source>
        <translation>Dicatat · %@</translation>
    </message>
    <message>
        <source>Bring in transactions from a statement file. Rules pick the category; Kelvo also learns from what you chose before.</source>
        <translation>Masukkan transaksi dari file rekening koran. Aturan memilih kategorinya; Kelvo juga belajar dari pilihan Anda sebelumnya.</translation>
    </message>
    <message>
        <source>By currency</source>
        <translation>Per mata uang</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORI</translation>
    </message>
    <message>
        <source>COLUMN IN THE FILE</source>
        <translation>KOLOM DI FILE</translation>
    </message>
    <message>
        <source>CONTACT</source>
        <translation>KONTAK</translation>
    </message>
    <message>
        <source>Cards</source>
        <translation>Kartu</translation>
    </message>
    <message>
        <source>Cards are listed apart from Cash: what you owe is shown as owed, never as a minus sign, and isn’t taken off Cash.</source>
        <translation>Kartu dicantumkan terpisah dari Kas: yang Anda utang ditampilkan sebagai utang, tidak pernah dengan tanda minus, dan tidak dikurangkan dari Kas.</translation>
    </message>
    <message>
        <source>Changed by you</source>
        <translation>Diubah oleh Anda</translation>
    </message>
    <message>
        <source>Checked in order. The first rule whose text appears in the description wins.</source>
        <translation>Diperiksa berurutan. Aturan pertama yang teksnya muncul di deskripsi yang berlaku.</translation>
    </message>
    <message>
        <source>Choose a bank account</source>
        <translation>Pilih akun bank</translation>
    </message>
    <message>
        <source>Choose a category.</source>
        <translation>Pilih kategori.</translation>
    </message>
    <message>
        <source>Choose a category…</source>
        <translation>Pilih kategori…</translation>
    </message>
    <message>
        <source>Choose a statement (CSV or Excel) downloaded from your bank’s website</source>
        <translation>Pilih rekening koran (CSV atau Excel) yang diunduh dari situs web bank Anda</translation>
    </message>
    <message>
        <source>Choose file…</source>
        <translation>Pilih file…</translation>
    </message>
    <message>
        <source>Choose the date, description and amount columns</source>
        <translation>Pilih kolom tanggal, deskripsi, dan jumlah</translation>
    </message>
    <message>
        <source>Column %ld</source>
        <translation>Kolom %ld</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Kolom</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Lanjutkan</translation>
    </message>
    <message>
        <source>Couldn’t book the revaluation</source>
        <translation>Revaluasi tidak dapat dicatat</translation>
    </message>
    <message>
        <source>Couldn’t import the statement</source>
        <translation>Rekening koran tidak dapat diimpor</translation>
    </message>
    <message>
        <source>Couldn’t read the file</source>
        <translation>File tidak dapat dibaca</translation>
    </message>
    <message>
        <source>Couldn’t save</source>
        <translation>Tidak dapat menyimpan</translation>
    </message>
    <message>
        <source>Dates</source>
        <translation>Tanggal</translation>
    </message>
    <message>
        <source>Delete rule</source>
        <translation>Hapus aturan</translation>
    </message>
    <message>
        <source>Delete rule %ld?</source>
        <translation>Hapus aturan %ld?</translation>
    </message>
    <message>
        <source>Detect again</source>
        <translation>Deteksi lagi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Selesai</translation>
    </message>
    <message>
        <source>Download it from your bank’s website. Kelvo remembers the columns for each account.</source>
        <translation>Unduh dari situs web bank Anda. Kelvo mengingat kolom untuk setiap akun.</translation>
    </message>
    <message>
        <source>Drop a CSV or Excel statement here</source>
        <translation>Letakkan rekening koran CSV atau Excel di sini</translation>
    </message>
    <message>
        <source>Exchange gain/loss</source>
        <translation>Laba/rugi selisih kurs</translation>
    </message>
    <message>
        <source>FIRST ROWS</source>
        <translation>BARIS PERTAMA</translation>
    </message>
    <message>
        <source>FX · %@</source>
        <translation>Kurs · %@</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>First row is a header</source>
        <translation>Baris pertama adalah judul</translation>
    </message>
    <message>
        <source>Foreign-currency activity</source>
        <translation>Aktivitas mata uang asing</translation>
    </message>
    <message>
        <source>Found dates, descriptions and amounts in %ld of %ld rows</source>
        <translation>Tanggal, deskripsi, dan jumlah ditemukan di %ld dari %ld baris</translation>
    </message>
    <message>
        <source>From your rule</source>
        <translation>Dari aturan Anda</translation>
    </message>
    <message>
        <source>Hidden from pickers and from Banking; kept in reports.</source>
        <translation>Disembunyikan dari pemilih dan dari Perbankan; tetap ada di laporan.</translation>
    </message>
    <message>
        <source>Import %ld transactions</source>
        <translation>Impor %ld transaksi</translation>
    </message>
    <message>
        <source>Import 1 transaction</source>
        <translation>Impor 1 transaksi</translation>
    </message>
    <message>
        <source>Import a statement</source>
        <translation>Impor rekening koran</translation>
    </message>
    <message>
        <source>Import statement</source>
        <translation>Impor rekening koran</translation>
    </message>
    <message>
        <source>Importing %ld of %ld</source>
        <translation>Mengimpor %ld dari %ld</translation>
    </message>
    <message>
        <source>Imports stop using it. Past entries don’t change.</source>
        <translation>Impor berhenti memakainya. Entri sebelumnya tidak berubah.</translation>
    </message>
    <message>
        <source>Import…</source>
        <translation>Impor…</translation>
    </message>
    <message>
        <source>In %@</source>
        <translation>Masuk %@</translation>
    </message>
    <message>
        <source>In a closed period</source>
        <translation>Dalam periode yang ditutup</translation>
    </message>
    <message>
        <source>In a closed period · books closed through %@</source>
        <translation>Dalam periode yang ditutup · pembukuan ditutup sampai %@</translation>
    </message>
    <message>
        <source>In credit on the card</source>
        <translation>Saldo kredit di kartu</translation>
    </message>
    <message>
        <source>In credit: you paid more than you spent</source>
        <translation>Saldo kredit: Anda membayar lebih dari yang dibelanjakan</translation>
    </message>
    <message>
        <source>In or out of the amount</source>
        <translation>Masuk atau keluar dari jumlahnya</translation>
    </message>
    <message>
        <source>Kelvo couldn’t find any rows in it. Check it’s the statement as CSV or Excel.</source>
        <translation>Kelvo tidak menemukan baris apa pun di dalamnya. Pastikan itu rekening koran dalam format CSV atau Excel.</translation>
    </message>
    <message>
        <source>Kelvo reads CSV and Excel files. Download the statement from your bank as one of those and try again.</source>
        <translation>Kelvo membaca file CSV dan Excel. Unduh rekening koran dari bank Anda dalam salah satu format itu lalu coba lagi.</translation>
    </message>
    <message>
        <source>Kelvo remembers these choices for %@.</source>
        <translation>Kelvo mengingat pilihan ini untuk %@.</translation>
    </message>
    <message>
        <source>Last import %@</source>
        <translation>Impor terakhir %@</translation>
    </message>
    <message>
        <source>Like %ld past entries</source>
        <translation>Seperti %ld entri sebelumnya</translation>
    </message>
    <message>
        <source>Like 1 past entry</source>
        <translation>Seperti 1 entri sebelumnya</translation>
    </message>
    <message>
        <source>Mark as bank</source>
        <translation>Tandai sebagai bank</translation>
    </message>
    <message>
        <source>Minus means money in</source>
        <translation>Minus berarti uang masuk</translation>
    </message>
    <message>
        <source>Minus means money out</source>
        <translation>Minus berarti uang keluar</translation>
    </message>
    <message>
        <source>Money in</source>
        <translation>Uang masuk</translation>
    </message>
    <message>
        <source>Money in and out are separate columns</source>
        <translation>Uang masuk dan keluar ada di kolom terpisah</translation>
    </message>
    <message>
        <source>Money out</source>
        <translation>Uang keluar</translation>
    </message>
    <message>
        <source>Net gain %@ → %@</source>
        <translation>Laba bersih %@ → %@</translation>
    </message>
    <message>
        <source>Net loss %@ → %@</source>
        <translation>Rugi bersih %@ → %@</translation>
    </message>
    <message>
        <source>Never used</source>
        <translation>Belum pernah dipakai</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Baru</translation>
    </message>
    <message>
        <source>New bank account</source>
        <translation>Akun bank baru</translation>
    </message>
    <message>
        <source>No %@ rate</source>
        <translation>Tidak ada kurs %@</translation>
    </message>
    <message>
        <source>No bank, cash or card accounts yet</source>
        <translation>Belum ada akun bank, kas, atau kartu</translation>
    </message>
    <message>
        <source>No date in this file could be read with these choices. Check which column holds the date and how it is written.</source>
        <translation>Tidak ada tanggal di file ini yang bisa dibaca dengan pilihan ini. Periksa kolom mana yang berisi tanggal dan bagaimana penulisannya.</translation>
    </message>
    <message>
        <source>No rate</source>
        <translation>Tidak ada kurs</translation>
    </message>
    <message>
        <source>No rate for %@</source>
        <translation>Tidak ada kurs per %@</translation>
    </message>
    <message>
        <source>No rules yet. Tick “Always use this” while reviewing an import, or add one here.</source>
        <translation>Belum ada aturan. Centang “Selalu gunakan ini” saat meninjau impor, atau tambahkan di sini.</translation>
    </message>
    <message>
        <source>No statement imported yet</source>
        <translation>Belum ada rekening koran yang diimpor</translation>
    </message>
    <message>
        <source>None of the %ld dates match this order.</source>
        <translation>Tidak satu pun dari %ld tanggal cocok dengan urutan ini.</translation>
    </message>
    <message>
        <source>Nothing to pay</source>
        <translation>Tidak ada yang perlu dibayar</translation>
    </message>
    <message>
        <source>Nothing to review until dates can be read.</source>
        <translation>Tidak ada yang bisa ditinjau sampai tanggal bisa dibaca.</translation>
    </message>
    <message>
        <source>Or mark an account you already have · asset accounts in Cash and bank</source>
        <translation>Atau tandai akun yang sudah ada · akun aset di Kas dan bank</translation>
    </message>
    <message>
        <source>Out %@</source>
        <translation>Keluar %@</translation>
    </message>
    <message>
        <source>Owed on the card</source>
        <translation>Utang di kartu</translation>
    </message>
    <message>
        <source>Paid to the card beyond what was spent</source>
        <translation>Dibayar ke kartu melebihi yang dibelanjakan</translation>
    </message>
    <message>
        <source>Rates</source>
        <translation>Kurs</translation>
    </message>
    <message>
        <source>Reading the file…</source>
        <translation>Membaca file…</translation>
    </message>
    <message>
        <source>Reconcile %@</source>
        <translation>Rekonsiliasi %@</translation>
    </message>
    <message>
        <source>Reconciled through %@</source>
        <translation>Direkonsiliasi sampai %@</translation>
    </message>
    <message>
        <source>Record a payment to this card →</source>
        <translation>Catat pembayaran ke kartu ini →</translation>
    </message>
    <message>
        <source>Removing a currency it still holds isn’t possible (%@).</source>
        <translation>Mata uang yang masih disimpan tidak bisa dihapus (%@).</translation>
    </message>
    <message>
        <source>Review %ld rows</source>
        <translation>Tinjau %ld baris</translation>
    </message>
    <message>
        <source>Review 1 row</source>
        <translation>Tinjau 1 baris</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Aturan</translation>
    </message>
    <message>
        <source>Save rule</source>
        <translation>Simpan aturan</translation>
    </message>
    <message>
        <source>Set %@ rate…</source>
        <translation>Atur kurs %@…</translation>
    </message>
    <message>
        <source>Set rates…</source>
        <translation>Atur kurs…</translation>
    </message>
    <message>
        <source>Set rate…</source>
        <translation>Atur kurs…</translation>
    </message>
    <message>
        <source>Show all %ld</source>
        <translation>Tampilkan semua %ld</translation>
    </message>
    <message>
        <source>Show the latest %ld</source>
        <translation>Tampilkan %ld terbaru</translation>
    </message>
    <message>
        <source>Skip this column</source>
        <translation>Lewati kolom ini</translation>
    </message>
    <message>
        <source>Spent since last payment</source>
        <translation>Dibelanjakan sejak pembayaran terakhir</translation>
    </message>
    <message>
        <source>Statement imported</source>
        <translation>Rekening koran diimpor</translation>
    </message>
    <message>
        <source>Statements</source>
        <translation>Rekening koran</translation>
    </message>
    <message>
        <source>The choices saved from your %@ import</source>
        <translation>Pilihan yang disimpan dari impor %@ Anda</translation>
    </message>
    <message>
        <source>The saved choices</source>
        <translation>Pilihan yang disimpan</translation>
    </message>
    <message>
        <source>These choices</source>
        <translation>Pilihan ini</translation>
    </message>
    <message>
        <source>These choices read 0 of %ld rows</source>
        <translation>Pilihan ini membaca 0 dari %ld baris</translation>
    </message>
    <message>
        <source>They can be imported again; the rows already added are recognised.</source>
        <translation>Semuanya bisa diimpor lagi; baris yang sudah ditambahkan akan dikenali.</translation>
    </message>
    <message>
        <source>This file holds more than Kelvo can read at once</source>
        <translation>File ini berisi lebih banyak dari yang bisa dibaca Kelvo sekaligus</translation>
    </message>
    <message>
        <source>This file is too large</source>
        <translation>File ini terlalu besar</translation>
    </message>
    <message>
        <source>This file looks empty</source>
        <translation>File ini tampak kosong</translation>
    </message>
    <message>
        <source>This file writes dates as %@ (%@). %@ expect %@, so no date could be read.</source>
        <translation>File ini menulis tanggal sebagai %@ (%@). %@ mengharapkan %@, jadi tidak ada tanggal yang bisa dibaca.</translation>
    </message>
    <message>
        <source>This isn’t an Excel workbook Kelvo can read. Save it as .xlsx or CSV and try again.</source>
        <translation>Ini bukan buku kerja Excel yang bisa dibaca Kelvo. Simpan sebagai .xlsx atau CSV lalu coba lagi.</translation>
    </message>
    <message>
        <source>To bring in its history, import a statement after adding it.</source>
        <translation>Untuk memasukkan riwayatnya, impor rekening koran setelah menambahkannya.</translation>
    </message>
    <message>
        <source>Total cash</source>
        <translation>Total kas</translation>
    </message>
    <message>
        <source>Type the text to match and choose a category.</source>
        <translation>Ketik teks yang dicari dan pilih kategori.</translation>
    </message>
    <message>
        <source>Type the text to match.</source>
        <translation>Ketik teks yang dicari.</translation>
    </message>
    <message>
        <source>USE AS</source>
        <translation>GUNAKAN SEBAGAI</translation>
    </message>
    <message>
        <source>USED</source>
        <translation>DIPAKAI</translation>
    </message>
    <message>
        <source>Undo import</source>
        <translation>Urungkan impor</translation>
    </message>
    <message>
        <source>Unrealized FX · %@</source>
        <translation>Selisih kurs belum terealisasi · %@</translation>
    </message>
    <message>
        <source>Use %@ · reads %ld rows</source>
        <translation>Gunakan %@ · membaca %ld baris</translation>
    </message>
    <message>
        <source>Used with this contact before</source>
        <translation>Pernah dipakai dengan kontak ini</translation>
    </message>
    <message>
        <source>View entry</source>
        <translation>Lihat entri</translation>
    </message>
    <message>
        <source>View ledger</source>
        <translation>Lihat buku besar</translation>
    </message>
    <message>
        <source>WHEN THE DESCRIPTION CONTAINS</source>
        <translation>JIKA DESKRIPSI MEMUAT</translation>
    </message>
    <message>
        <source>What you will pay to the card issuer</source>
        <translation>Yang akan Anda bayar ke penerbit kartu</translation>
    </message>
    <message>
        <source>Without a %@ rate for %@, %@ is left out of Cash and can’t be revalued.</source>
        <translation>Tanpa kurs per %@ untuk %@, %@ tidak dihitung dalam Kas dan tidak bisa direvaluasi.</translation>
    </message>
    <message>
        <source>Your saved choices for %@ read 0 of %ld rows</source>
        <translation>Pilihan tersimpan Anda untuk %@ membaca 0 dari %ld baris</translation>
    </message>
    <message>
        <source>at %@</source>
        <translation>pada %@</translation>
    </message>
    <message>
        <source>at %@ rates</source>
        <translation>dengan kurs %@</translation>
    </message>
    <message>
        <source>booked</source>
        <translation>dicatat</translation>
    </message>
    <message>
        <source>e.g. AWS</source>
        <translation>mis. AWS</translation>
    </message>
    <message>
        <source>e.g. Mercury Checking</source>
        <translation>mis. Mercury Giro</translation>
    </message>
    <message>
        <source>last entry %@</source>
        <translation>entri terakhir %@</translation>
    </message>
    <message>
        <source>last import %@ (%@)</source>
        <translation>impor terakhir %@ (%@)</translation>
    </message>
    <message>
        <source>no entry yet</source>
        <translation>belum ada entri</translation>
    </message>
    <message>
        <source>no import yet</source>
        <translation>belum ada impor</translation>
    </message>
    <message>
        <source>no rate</source>
        <translation>tidak ada kurs</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>tidak dikonversi</translation>
    </message>
    <message>
        <source>not counted</source>
        <translation>tidak dihitung</translation>
    </message>
    <message>
        <source>now worth %@ at %@</source>
        <translation>kini bernilai %@ pada %@</translation>
    </message>
    <message>
        <source>on the books at %@</source>
        <translation>di pembukuan sebesar %@</translation>
    </message>
    <message>
        <source>saved as a rule</source>
        <translation>disimpan sebagai aturan</translation>
    </message>
    <message>
        <source>“%@”: imports stop using it. Past entries don’t change.</source>
        <translation>“%@”: impor berhenti memakainya. Entri sebelumnya tidak berubah.</translation>
    </message>
    <message>
        <source>Brand</source>
        <translation>Merek</translation>
    </message>
    <message>
        <source>Couldn’t change the brand</source>
        <translation>Gagal mengubah merek</translation>
    </message>
    <message>
        <source>Couldn’t change the language</source>
        <translation>Gagal mengubah bahasa</translation>
    </message>
    <message>
        <source>Customer’s · %@</source>
        <translation>Bahasa pelanggan · %@</translation>
    </message>
    <message>
        <source>%@ at %@</source>
        <translation>%@ pada %@</translation>
    </message>
    <message>
        <source>%@ hasn’t started</source>
        <translation>%@ belum dimulai</translation>
    </message>
    <message>
        <source>%@ only holds %ld voided entries. They don’t count in balances and stay visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ hanya berisi %ld entri yang dibatalkan. Entri itu tidak dihitung dalam saldo dan tetap terlihat, dicoret, di Transaksi (Tampilkan yang dibatalkan).</translation>
    </message>
    <message>
        <source>%@ only holds 1 voided entry. It doesn’t count in balances and stays visible, crossed out, in Transactions (Show voided).</source>
        <translation>%@ hanya berisi 1 entri yang dibatalkan. Entri itu tidak dihitung dalam saldo dan tetap terlihat, dicoret, di Transaksi (Tampilkan yang dibatalkan).</translation>
    </message>
    <message>
        <source>%@ only holds voided entries. They stay visible, crossed out, and don’t count in totals or balances.</source>
        <translation>%@ hanya berisi entri yang dibatalkan. Entri itu tetap terlihat, dicoret, dan tidak dihitung dalam total atau saldo.</translation>
    </message>
    <message>
        <source>%ld entries match “%@”.</source>
        <translation>%ld entri cocok dengan “%@”.</translation>
    </message>
    <message>
        <source>%ld lines</source>
        <translation>%ld baris</translation>
    </message>
    <message>
        <source>%ld of %ld accounts match · %ld hidden</source>
        <translation>%ld dari %ld akun cocok · %ld disembunyikan</translation>
    </message>
    <message>
        <source>%ld of %ld entries</source>
        <translation>%ld dari %ld entri</translation>
    </message>
    <message>
        <source>%ld of %ld lines match “%@”</source>
        <translation>%ld dari %ld baris cocok dengan “%@”</translation>
    </message>
    <message>
        <source>%ld voided</source>
        <translation>%ld dibatalkan</translation>
    </message>
    <message>
        <source>%ld voided entries</source>
        <translation>%ld entri dibatalkan</translation>
    </message>
    <message>
        <source>1 entry matches “%@”.</source>
        <translation>1 entri cocok dengan “%@”.</translation>
    </message>
    <message>
        <source>1 line</source>
        <translation>1 baris</translation>
    </message>
    <message>
        <source>1 voided</source>
        <translation>1 dibatalkan</translation>
    </message>
    <message>
        <source>1 voided entry</source>
        <translation>1 entri dibatalkan</translation>
    </message>
    <message>
        <source>A search looks through all dates</source>
        <translation>Pencarian mencakup semua tanggal</translation>
    </message>
    <message>
        <source>Added by</source>
        <translation>Ditambahkan oleh</translation>
    </message>
    <message>
        <source>Adjust accounts with debits and credits, no cash</source>
        <translation>Sesuaikan akun dengan debit dan kredit, tanpa kas</translation>
    </message>
    <message>
        <source>All accounts</source>
        <translation>Semua akun</translation>
    </message>
    <message>
        <source>Asset account · normal balance is debit</source>
        <translation>Akun aset · saldo normal debit</translation>
    </message>
    <message>
        <source>Balances count every line of the account, matching or not.</source>
        <translation>Saldo menghitung setiap baris akun, cocok atau tidak.</translation>
    </message>
    <message>
        <source>Bank deposit</source>
        <translation>Setoran bank</translation>
    </message>
    <message>
        <source>Bank withdrawal</source>
        <translation>Penarikan bank</translation>
    </message>
    <message>
        <source>Between two of your accounts</source>
        <translation>Antara dua akun Anda</translation>
    </message>
    <message>
        <source>Books closed through %@. These lines can’t change. To correct one, reopen the period in Settings › Fiscal year &amp; closing, or post an adjustment in an open month.</source>
        <translation>Pembukuan ditutup hingga %@. Baris ini tidak dapat diubah. Untuk mengoreksinya, buka kembali periode di Pengaturan › Tahun buku &amp; penutupan, atau posting penyesuaian di bulan yang masih terbuka.</translation>
    </message>
    <message>
        <source>Changed by</source>
        <translation>Diubah oleh</translation>
    </message>
    <message>
        <source>Closed</source>
        <translation>Ditutup</translation>
    </message>
    <message>
        <source>Closed through %@</source>
        <translation>Ditutup hingga %@</translation>
    </message>
    <message>
        <source>Closing · %@</source>
        <translation>Akhir · %@</translation>
    </message>
    <message>
        <source>Cr</source>
        <translation>Kr</translation>
    </message>
    <message>
        <source>Credits [ledger]</source>
        <translation>Kredit</translation>
    </message>
    <message>
        <source>Credits · matching</source>
        <translation>Kredit · yang cocok</translation>
    </message>
    <message>
        <source>Debits = credits</source>
        <translation>Debit = kredit</translation>
    </message>
    <message>
        <source>Debits [ledger]</source>
        <translation>Debit</translation>
    </message>
    <message>
        <source>Debits · matching</source>
        <translation>Debit · yang cocok</translation>
    </message>
    <message>
        <source>Difference %@</source>
        <translation>Selisih %@</translation>
    </message>
    <message>
        <source>Dr</source>
        <translation>Dr</translation>
    </message>
    <message>
        <source>Dr %@</source>
        <translation>Dr %@</translation>
    </message>
    <message>
        <source>Drafted by %@</source>
        <translation>Disusun oleh %@</translation>
    </message>
    <message>
        <source>Earnings from earlier years aren’t posted: Kelvo works them out from income and expenses, as the Trial balance and Balance sheet do, and adds them to this account here. Nothing in your books changes.</source>
        <translation>Laba tahun-tahun sebelumnya tidak diposting: Kelvo menghitungnya dari pendapatan dan beban, seperti neraca saldo dan neraca, lalu menambahkannya ke akun ini di sini. Tidak ada yang berubah di pembukuan Anda.</translation>
    </message>
    <message>
        <source>Edited</source>
        <translation>Diedit</translation>
    </message>
    <message>
        <source>Entered by hand</source>
        <translation>Dimasukkan manual</translation>
    </message>
    <message>
        <source>Entries on or before this date can’t be changed. Reopen in Settings.</source>
        <translation>Entri pada atau sebelum tanggal ini tidak dapat diubah. Buka kembali di Pengaturan.</translation>
    </message>
    <message>
        <source>Equity account · normal balance is credit</source>
        <translation>Akun ekuitas · saldo normal kredit</translation>
    </message>
    <message>
        <source>Expense account · normal balance is debit</source>
        <translation>Akun beban · saldo normal debit</translation>
    </message>
    <message>
        <source>Expense accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Akun beban mulai lagi dari nol pada hari pertama setiap tahun buku (%@). %@ tahun-tahun sebelumnya termasuk ekuitas di neraca, bukan saldo ini.</translation>
    </message>
    <message>
        <source>Export…</source>
        <translation>Ekspor…</translation>
    </message>
    <message>
        <source>Imported · %@</source>
        <translation>Diimpor · %@</translation>
    </message>
    <message>
        <source>In</source>
        <translation>Masuk</translation>
    </message>
    <message>
        <source>Includes %@ at %@</source>
        <translation>Termasuk %@ pada %@</translation>
    </message>
    <message>
        <source>Income account · normal balance is credit</source>
        <translation>Akun pendapatan · saldo normal kredit</translation>
    </message>
    <message>
        <source>Income accounts start again at zero on the first day of each fiscal year (%@). Earlier years’ %@ is part of equity on the Balance sheet, not of this balance.</source>
        <translation>Akun pendapatan mulai lagi dari nol pada hari pertama setiap tahun buku (%@). %@ tahun-tahun sebelumnya termasuk ekuitas di neraca, bukan saldo ini.</translation>
    </message>
    <message>
        <source>Journal entry</source>
        <translation>Entri jurnal</translation>
    </message>
    <message>
        <source>Journal entry · moves money between accounts, no cash</source>
        <translation>Entri jurnal · memindahkan jumlah antar akun, tanpa kas</translation>
    </message>
    <message>
        <source>Journal lines</source>
        <translation>Baris jurnal</translation>
    </message>
    <message>
        <source>Journals</source>
        <translation>Jurnal</translation>
    </message>
    <message>
        <source>Liability account · normal balance is credit</source>
        <translation>Akun liabilitas · saldo normal kredit</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Baris</translation>
    </message>
    <message>
        <source>Lines dated in it will show here as they are posted.</source>
        <translation>Baris bertanggal dalam periode ini akan muncul di sini saat diposting.</translation>
    </message>
    <message>
        <source>Made by %@</source>
        <translation>Dibuat oleh %@</translation>
    </message>
    <message>
        <source>Matches Profit &amp; loss for %@</source>
        <translation>Sesuai dengan laba rugi untuk %@</translation>
    </message>
    <message>
        <source>Net</source>
        <translation>Bersih</translation>
    </message>
    <message>
        <source>Net change</source>
        <translation>Perubahan bersih</translation>
    </message>
    <message>
        <source>No entries</source>
        <translation>Tidak ada entri</translation>
    </message>
    <message>
        <source>No transactions yet</source>
        <translation>Belum ada transaksi</translation>
    </message>
    <message>
        <source>Not balanced</source>
        <translation>Tidak seimbang</translation>
    </message>
    <message>
        <source>Nothing matches</source>
        <translation>Tidak ada yang cocok</translation>
    </message>
    <message>
        <source>Nothing was posted between %@ and %@.</source>
        <translation>Tidak ada yang diposting antara %@ dan %@.</translation>
    </message>
    <message>
        <source>Open in General ledger · %@</source>
        <translation>Buka di buku besar · %@</translation>
    </message>
    <message>
        <source>Open in Transactions</source>
        <translation>Buka di Transaksi</translation>
    </message>
    <message>
        <source>Opened from General ledger · %@, %@. Back returns there.</source>
        <translation>Dibuka dari buku besar · %@, %@. Kembali akan ke sana.</translation>
    </message>
    <message>
        <source>Opening · %@</source>
        <translation>Awal · %@</translation>
    </message>
    <message>
        <source>Out</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Reconciled</source>
        <translation>Direkonsiliasi</translation>
    </message>
    <message>
        <source>Record money in and out, or a journal entry, with New transaction (Ctrl+Shift+N).</source>
        <translation>Catat uang masuk dan keluar, atau entri jurnal, dengan Transaksi baru (Ctrl+Shift+N).</translation>
    </message>
    <message>
        <source>Recurring · %@</source>
        <translation>Berulang · %@</translation>
    </message>
    <message>
        <source>Sale, payment received or deposit</source>
        <translation>Penjualan, pembayaran diterima, atau setoran</translation>
    </message>
    <message>
        <source>Search memo, number or contact</source>
        <translation>Cari memo, nomor, atau kontak</translation>
    </message>
    <message>
        <source>Search memo, number, contact, account or amount</source>
        <translation>Cari memo, nomor, kontak, akun, atau jumlah</translation>
    </message>
    <message>
        <source>Searching all dates</source>
        <translation>Mencari di semua tanggal</translation>
    </message>
    <message>
        <source>Show %ld more lines</source>
        <translation>Tampilkan %ld baris lagi</translation>
    </message>
    <message>
        <source>Show 1 more line</source>
        <translation>Tampilkan 1 baris lagi</translation>
    </message>
    <message>
        <source>Show fewer lines</source>
        <translation>Tampilkan lebih sedikit baris</translation>
    </message>
    <message>
        <source>Show voided</source>
        <translation>Tampilkan yang dibatalkan</translation>
    </message>
    <message>
        <source>Source</source>
        <translation>Sumber</translation>
    </message>
    <message>
        <source>Spend, bill payment or withdrawal</source>
        <translation>Pengeluaran, pembayaran tagihan, atau penarikan</translation>
    </message>
    <message>
        <source>Split · %@ +%ld</source>
        <translation>Dibagi · %@ +%ld</translation>
    </message>
    <message>
        <source>The search looked through every date.</source>
        <translation>Pencarian mencakup semua tanggal.</translation>
    </message>
    <message>
        <source>The search looked through every date: memo, number, contact, offset account and amount.</source>
        <translation>Pencarian mencakup semua tanggal: memo, nomor, kontak, akun lawan, dan jumlah.</translation>
    </message>
    <message>
        <source>Total credits</source>
        <translation>Total kredit</translation>
    </message>
    <message>
        <source>Total debits</source>
        <translation>Total debit</translation>
    </message>
    <message>
        <source>Transfer</source>
        <translation>Transfer</translation>
    </message>
    <message>
        <source>Try another period, account or search.</source>
        <translation>Coba periode, akun, atau pencarian lain.</translation>
    </message>
    <message>
        <source>Undo this change by %@</source>
        <translation>Urungkan perubahan ini oleh %@</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Tidak dikenal</translation>
    </message>
    <message>
        <source>Voided entries stay in the books, crossed out, and don’t count.</source>
        <translation>Entri yang dibatalkan tetap ada di pembukuan, dicoret, dan tidak dihitung.</translation>
    </message>
    <message>
        <source>Yes · statement %@</source>
        <translation>Ya · rekening koran %@</translation>
    </message>
    <message>
        <source>all lines</source>
        <translation>semua baris</translation>
    </message>
    <message>
        <source>holds %@, shown in %@ at each entry’s rate</source>
        <translation>menyimpan %@, ditampilkan dalam %@ dengan kurs tiap entri</translation>
    </message>
    <message>
        <source>of %@</source>
        <translation>dari %@</translation>
    </message>
    <message>
        <source>starts at zero each fiscal year</source>
        <translation>mulai dari nol setiap tahun buku</translation>
    </message>
    <message>
        <source>Agent</source>
        <translation>Agen</translation>
    </message>
    <message>
        <source>Ask agent</source>
        <translation>Tanya agen</translation>
    </message>
    <message>
        <source>Export a Copy…</source>
        <translation>Ekspor salinan…</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Cari</translation>
    </message>
    <message>
        <source>Help for This Screen</source>
        <translation>Bantuan untuk layar ini</translation>
    </message>
    <message>
        <source>Hide Sidebar</source>
        <translation>Sembunyikan bilah samping</translation>
    </message>
    <message>
        <source>Import &amp; Merge…</source>
        <translation>Impor &amp; gabungkan…</translation>
    </message>
    <message>
        <source>Import Bank Statement…</source>
        <translation>Impor rekening koran…</translation>
    </message>
    <message>
        <source>Kelvo Help</source>
        <translation>Bantuan Kelvo</translation>
    </message>
    <message>
        <source>New Transaction…</source>
        <translation>Transaksi baru…</translation>
    </message>
    <message>
        <source>New Workspace…</source>
        <translation>Ruang kerja baru…</translation>
    </message>
    <message>
        <source>Open Fresh Sample Books</source>
        <translation>Buka buku contoh baru</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Keluar</translation>
    </message>
    <message>
        <source>Redo %@</source>
        <translation>Ulangi %@</translation>
    </message>
    <message>
        <source>Search and Commands…</source>
        <translation>Cari dan perintah…</translation>
    </message>
    <message>
        <source>Settings…</source>
        <translation>Pengaturan…</translation>
    </message>
    <message>
        <source>Show Sidebar</source>
        <translation>Tampilkan bilah samping</translation>
    </message>
    <message>
        <source>Switch Workspace…</source>
        <translation>Ganti ruang kerja…</translation>
    </message>
    <message>
        <source>Undo %@</source>
        <translation>Urungkan %@</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Tampilan</translation>
    </message>
    <message>
        <source>Change…</source>
        <translation>Ubah…</translation>
    </message>
    <message>
        <source>The books’ fiscal year is set to start in month %ld, which doesn’t exist, so the dates to pick count the year from %@.</source>
        <translation>Tahun fiskal pembukuan diatur mulai pada bulan %ld, yang tidak ada, jadi tanggal yang bisa dipilih menghitung tahun dari %@.</translation>
    </message>
    <message>
        <source>%@ in credit</source>
        <translation>%@ saldo kredit</translation>
    </message>
    <message>
        <source>%@ in progress · %ld of %ld ticked · difference %@</source>
        <translation>%@ sedang berjalan · %ld dari %ld dicentang · selisih %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · %ld ticked · closing balance %@</source>
        <translation>%@ sudah direkonsiliasi · %ld dicentang · saldo akhir %@</translation>
    </message>
    <message>
        <source>%@ is reconciled · no transactions · closing balance %@</source>
        <translation>%@ sudah direkonsiliasi · tanpa transaksi · saldo akhir %@</translation>
    </message>
    <message>
        <source>%@ owed</source>
        <translation>%@ terutang</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries against the statement</source>
        <translation>%@ mencentang %ld entri sesuai rekening koran</translation>
    </message>
    <message>
        <source>%@ ticked %ld entries that match %@</source>
        <translation>%@ mencentang %ld entri yang cocok dengan %@</translation>
    </message>
    <message>
        <source>%ld entries in the books</source>
        <translation>%ld entri di pembukuan</translation>
    </message>
    <message>
        <source>%ld left</source>
        <translation>sisa %ld</translation>
    </message>
    <message>
        <source>%ld of %ld entries are on this statement.</source>
        <translation>%ld dari %ld entri ada di rekening koran ini.</translation>
    </message>
    <message>
        <source>%ld of %ld ticked</source>
        <translation>%ld dari %ld dicentang</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry</source>
        <translation>%ld baris rekening koran tidak punya entri</translation>
    </message>
    <message>
        <source>%ld statement lines have no entry (%@). They’re in the summary, ready to add.</source>
        <translation>%ld baris rekening koran tidak punya entri (%@). Semuanya ada di ringkasan, siap ditambahkan.</translation>
    </message>
    <message>
        <source>%ld statements</source>
        <translation>%ld rekening koran</translation>
    </message>
    <message>
        <source>%ld ticked</source>
        <translation>%ld dicentang</translation>
    </message>
    <message>
        <source>1 entry in the books</source>
        <translation>1 entri di pembukuan</translation>
    </message>
    <message>
        <source>1 left</source>
        <translation>sisa 1</translation>
    </message>
    <message>
        <source>1 statement</source>
        <translation>1 rekening koran</translation>
    </message>
    <message>
        <source>1 statement line (%@ · %@ · %@) looks like %@ on %@. The summary offers to tick it.</source>
        <translation>1 baris rekening koran (%@ · %@ · %@) mirip %@ pada %@. Ringkasan menawarkan untuk mencentangnya.</translation>
    </message>
    <message>
        <source>1 statement line has no entry</source>
        <translation>1 baris rekening koran tidak punya entri</translation>
    </message>
    <message>
        <source>1 statement line has no entry. It’s in the summary, ready to add.</source>
        <translation>1 baris rekening koran tidak punya entri. Baris itu ada di ringkasan, siap ditambahkan.</translation>
    </message>
    <message>
        <source>1 statement line looks like %@</source>
        <translation>1 baris rekening koran mirip %@</translation>
    </message>
    <message>
        <source>A zero difference with nothing ticked can mean the ticking hasn’t started. Tick what’s on the statement, or confirm it’s empty.</source>
        <translation>Selisih nol tanpa ada yang dicentang bisa berarti pencentangan belum dimulai. Centang yang ada di rekening koran, atau konfirmasi bahwa rekening koran kosong.</translation>
    </message>
    <message>
        <source>Accounts that could be reconciled</source>
        <translation>Akun yang bisa direkonsiliasi</translation>
    </message>
    <message>
        <source>Add it and it comes back dated %@, ticked.</source>
        <translation>Tambahkan dan baris itu kembali bertanggal %@, sudah dicentang.</translation>
    </message>
    <message>
        <source>Add missing transaction…</source>
        <translation>Tambahkan transaksi yang hilang…</translation>
    </message>
    <message>
        <source>Add missing…</source>
        <translation>Tambahkan yang hilang…</translation>
    </message>
    <message>
        <source>Add this line…</source>
        <translation>Tambahkan baris ini…</translation>
    </message>
    <message>
        <source>Added by you</source>
        <translation>Ditambahkan oleh Anda</translation>
    </message>
    <message>
        <source>Amount owed</source>
        <translation>Jumlah terutang</translation>
    </message>
    <message>
        <source>As typed on the statement; a minus sign if it’s overdrawn.</source>
        <translation>Seperti tertulis di rekening koran; tanda minus jika cerukan.</translation>
    </message>
    <message>
        <source>Can’t finish yet</source>
        <translation>Belum bisa diselesaikan</translation>
    </message>
    <message>
        <source>Charge</source>
        <translation>Tagihan</translation>
    </message>
    <message>
        <source>Charges</source>
        <translation>Tagihan</translation>
    </message>
    <message>
        <source>Charges ticked · %ld</source>
        <translation>Tagihan dicentang · %ld</translation>
    </message>
    <message>
        <source>Close the books through %@…</source>
        <translation>Tutup pembukuan sampai %@…</translation>
    </message>
    <message>
        <source>Closing balance on the statement</source>
        <translation>Saldo akhir di rekening koran</translation>
    </message>
    <message>
        <source>Copy two things from the %@ statement, then tick each entry on it.</source>
        <translation>Salin dua hal dari rekening koran %@, lalu centang setiap entri yang ada di sana.</translation>
    </message>
    <message>
        <source>Couldn’t discard</source>
        <translation>Tidak dapat membuang</translation>
    </message>
    <message>
        <source>Couldn’t reopen</source>
        <translation>Tidak dapat membuka kembali</translation>
    </message>
    <message>
        <source>Couldn’t start</source>
        <translation>Tidak dapat memulai</translation>
    </message>
    <message>
        <source>Couldn’t update</source>
        <translation>Tidak dapat memperbarui</translation>
    </message>
    <message>
        <source>Covers %@ – %@</source>
        <translation>Mencakup %@ – %@</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Selisih</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
    <message>
        <source>Discard this reconciliation?</source>
        <translation>Buang rekonsiliasi ini?</translation>
    </message>
    <message>
        <source>Discard…</source>
        <translation>Buang…</translation>
    </message>
    <message>
        <source>Everything is ticked</source>
        <translation>Semua sudah dicentang</translation>
    </message>
    <message>
        <source>Everything matches the statement.</source>
        <translation>Semuanya cocok dengan rekening koran.</translation>
    </message>
    <message>
        <source>Finish</source>
        <translation>Selesaikan</translation>
    </message>
    <message>
        <source>Finish reconciliation</source>
        <translation>Selesaikan rekonsiliasi</translation>
    </message>
    <message>
        <source>Finish unlocks when the difference is %@. %@ to go.</source>
        <translation>Bisa diselesaikan saat selisihnya %@. Kurang %@.</translation>
    </message>
    <message>
        <source>Finished %@. These ticks are locked; to change one, reopen %@ below.</source>
        <translation>Selesai %@. Centang ini terkunci; untuk mengubahnya, buka kembali %@ di bawah.</translation>
    </message>
    <message>
        <source>First statement · %@</source>
        <translation>Rekening koran pertama · %@</translation>
    </message>
    <message>
        <source>From %@</source>
        <translation>Dari %@</translation>
    </message>
    <message>
        <source>From earlier statements</source>
        <translation>Dari rekening koran sebelumnya</translation>
    </message>
    <message>
        <source>History · %@</source>
        <translation>Riwayat · %@</translation>
    </message>
    <message>
        <source>If both are on your statement, tick them.</source>
        <translation>Jika keduanya ada di rekening koran Anda, centang keduanya.</translation>
    </message>
    <message>
        <source>If it’s on your statement, tick it.</source>
        <translation>Jika ada di rekening koran Anda, centang.</translation>
    </message>
    <message>
        <source>If the statement shows interest, a fee or a charge you haven’t recorded, add it. Check the statement balance for a typo too.</source>
        <translation>Jika rekening koran menunjukkan bunga, biaya, atau tagihan yang belum Anda catat, tambahkan. Periksa juga saldo rekening koran dari salah ketik.</translation>
    </message>
    <message>
        <source>In progress · %ld of %ld ticked</source>
        <translation>Sedang berjalan · %ld dari %ld dicentang</translation>
    </message>
    <message>
        <source>Its ticks are cleared. Your entries don’t change.</source>
        <translation>Centangnya dihapus. Entri Anda tidak berubah.</translation>
    </message>
    <message>
        <source>Its ticks can be changed again. Finish it again when they’re right.</source>
        <translation>Centangnya bisa diubah lagi. Selesaikan lagi jika sudah benar.</translation>
    </message>
    <message>
        <source>Matches the difference</source>
        <translation>Cocok dengan selisih</translation>
    </message>
    <message>
        <source>Money in ticked · %ld</source>
        <translation>Uang masuk dicentang · %ld</translation>
    </message>
    <message>
        <source>Money out ticked · %ld</source>
        <translation>Uang keluar dicentang · %ld</translation>
    </message>
    <message>
        <source>My statement shows no transactions for this period and ends at %@.</source>
        <translation>Rekening koran saya tidak menunjukkan transaksi untuk periode ini dan berakhir di %@.</translation>
    </message>
    <message>
        <source>No accounts to reconcile yet</source>
        <translation>Belum ada akun untuk direkonsiliasi</translation>
    </message>
    <message>
        <source>Not ticked</source>
        <translation>Belum dicentang</translation>
    </message>
    <message>
        <source>Nothing here</source>
        <translation>Tidak ada apa-apa</translation>
    </message>
    <message>
        <source>Nothing in the list adds up to %@</source>
        <translation>Tidak ada di daftar yang berjumlah %@</translation>
    </message>
    <message>
        <source>Nothing is ticked, so a zero difference doesn’t prove anything yet.</source>
        <translation>Belum ada yang dicentang, jadi selisih nol belum membuktikan apa pun.</translation>
    </message>
    <message>
        <source>Nothing on this statement goes that way.</source>
        <translation>Tidak ada di rekening koran ini yang mengarah ke sana.</translation>
    </message>
    <message>
        <source>Nothing ticked: %ld entries are dated in the period but none is marked as on the statement.</source>
        <translation>Belum ada yang dicentang: %ld entri bertanggal dalam periode, tetapi tidak satu pun ditandai ada di rekening koran.</translation>
    </message>
    <message>
        <source>Nothing to tick on this statement</source>
        <translation>Tidak ada yang perlu dicentang di rekening koran ini</translation>
    </message>
    <message>
        <source>One charge matches the difference</source>
        <translation>Satu tagihan cocok dengan selisih</translation>
    </message>
    <message>
        <source>One entry matches the difference</source>
        <translation>Satu entri cocok dengan selisih</translation>
    </message>
    <message>
        <source>Open Banking</source>
        <translation>Buka Perbankan</translation>
    </message>
    <message>
        <source>Or send the statement to your AI app: it ticks it for you to check.</source>
        <translation>Atau kirim rekening koran ke aplikasi AI Anda: aplikasi itu mencentangnya untuk Anda periksa.</translation>
    </message>
    <message>
        <source>Owed at the start</source>
        <translation>Terutang di awal</translation>
    </message>
    <message>
        <source>Owed at the start · %@</source>
        <translation>Terutang di awal · %@</translation>
    </message>
    <message>
        <source>Owed on the statement</source>
        <translation>Terutang menurut rekening koran</translation>
    </message>
    <message>
        <source>Payment</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>Payments</source>
        <translation>Pembayaran</translation>
    </message>
    <message>
        <source>Payments ticked · %ld</source>
        <translation>Pembayaran dicentang · %ld</translation>
    </message>
    <message>
        <source>Prepared by %@</source>
        <translation>Disiapkan oleh %@</translation>
    </message>
    <message>
        <source>Prepared by %@ from %@.</source>
        <translation>Disiapkan oleh %@ dari %@.</translation>
    </message>
    <message>
        <source>Prepared by %@.</source>
        <translation>Disiapkan oleh %@.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks these %ld ticks.</source>
        <translation>Siap. Menyelesaikan akan mengunci %ld centang ini.</translation>
    </message>
    <message>
        <source>Ready. Finishing locks this tick.</source>
        <translation>Siap. Menyelesaikan akan mengunci centang ini.</translation>
    </message>
    <message>
        <source>Ready. Finishing records an empty statement; nothing is ticked.</source>
        <translation>Siap. Menyelesaikan mencatat rekening koran kosong; tidak ada yang dicentang.</translation>
    </message>
    <message>
        <source>Reconcile %@ · %@</source>
        <translation>Rekonsiliasi %@ · %@</translation>
    </message>
    <message>
        <source>Reconciled to %@</source>
        <translation>Direkonsiliasi sampai %@</translation>
    </message>
    <message>
        <source>Reconciled to %@ · %@ is due</source>
        <translation>Direkonsiliasi sampai %@ · %@ jatuh tempo</translation>
    </message>
    <message>
        <source>Reconciliation checks a bank, cash or card account against its statement. Mark an account as one, or add a new one.</source>
        <translation>Rekonsiliasi mencocokkan akun bank, kas, atau kartu dengan rekening korannya. Tandai akun sebagai salah satunya, atau tambahkan akun baru.</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Buka kembali</translation>
    </message>
    <message>
        <source>Reopen this reconciliation?</source>
        <translation>Buka kembali rekonsiliasi ini?</translation>
    </message>
    <message>
        <source>Same amount, different date. If it’s the same, tick it.</source>
        <translation>Jumlah sama, tanggal berbeda. Jika sama, centang.</translation>
    </message>
    <message>
        <source>Save for later</source>
        <translation>Simpan untuk nanti</translation>
    </message>
    <message>
        <source>Saved in your books; carry on where it stopped.</source>
        <translation>Tersimpan di pembukuan Anda; lanjutkan dari tempat terakhir.</translation>
    </message>
    <message>
        <source>Search looks at the memo, the number and the amount.</source>
        <translation>Pencarian melihat memo, nomor, dan jumlah.</translation>
    </message>
    <message>
        <source>Show all</source>
        <translation>Tampilkan semua</translation>
    </message>
    <message>
        <source>Show summary</source>
        <translation>Tampilkan ringkasan</translation>
    </message>
    <message>
        <source>Split · %ld accounts</source>
        <translation>Terbagi · %ld akun</translation>
    </message>
    <message>
        <source>Start ticking</source>
        <translation>Mulai mencentang</translation>
    </message>
    <message>
        <source>Start · %@</source>
        <translation>Awal · %@</translation>
    </message>
    <message>
        <source>Start · opening balance</source>
        <translation>Awal · saldo pembukaan</translation>
    </message>
    <message>
        <source>Starts from %@, the balance on %@.</source>
        <translation>Dimulai dari %@, saldo pada %@.</translation>
    </message>
    <message>
        <source>Starts from %@, the closing balance of your %@ statement.</source>
        <translation>Dimulai dari %@, saldo akhir rekening koran %@ Anda.</translation>
    </message>
    <message>
        <source>Starts from %@.</source>
        <translation>Dimulai dari %@.</translation>
    </message>
    <message>
        <source>Statement</source>
        <translation>Rekening koran</translation>
    </message>
    <message>
        <source>Statement %@</source>
        <translation>Rekening koran %@</translation>
    </message>
    <message>
        <source>Statement %@.</source>
        <translation>Rekening koran %@.</translation>
    </message>
    <message>
        <source>Statement balance</source>
        <translation>Saldo rekening koran</translation>
    </message>
    <message>
        <source>Statement ends</source>
        <translation>Rekening koran berakhir</translation>
    </message>
    <message>
        <source>Statement · %@</source>
        <translation>Rekening koran · %@</translation>
    </message>
    <message>
        <source>The books are closed through %@.</source>
        <translation>Pembukuan ditutup sampai %@.</translation>
    </message>
    <message>
        <source>The books aren’t closed yet.</source>
        <translation>Pembukuan belum ditutup.</translation>
    </message>
    <message>
        <source>The difference is zero. Check the ticks, then finish: finishing is yours.</source>
        <translation>Selisihnya nol. Periksa centangnya, lalu selesaikan: menyelesaikan adalah keputusan Anda.</translation>
    </message>
    <message>
        <source>The statement and the books both show no activity.</source>
        <translation>Rekening koran dan pembukuan sama-sama tidak menunjukkan aktivitas.</translation>
    </message>
    <message>
        <source>The statement is %@ above what you’ve ticked.</source>
        <translation>Rekening koran %@ di atas yang Anda centang.</translation>
    </message>
    <message>
        <source>The statement is %@ below what you’ve ticked.</source>
        <translation>Rekening koran %@ di bawah yang Anda centang.</translation>
    </message>
    <message>
        <source>The statement shows %@ less owed than you’ve ticked.</source>
        <translation>Rekening koran menunjukkan terutang %@ lebih sedikit dari yang Anda centang.</translation>
    </message>
    <message>
        <source>The statement shows %@ more owed than you’ve ticked.</source>
        <translation>Rekening koran menunjukkan terutang %@ lebih banyak dari yang Anda centang.</translation>
    </message>
    <message>
        <source>There are no entries on %@ on or before %@. If the statement shows interest or a fee, add it.</source>
        <translation>Tidak ada entri pada %@ pada atau sebelum %@. Jika rekening koran menunjukkan bunga atau biaya, tambahkan.</translation>
    </message>
    <message>
        <source>This statement</source>
        <translation>Rekening koran ini</translation>
    </message>
    <message>
        <source>Tick %@</source>
        <translation>Centang %@</translation>
    </message>
    <message>
        <source>Tick all</source>
        <translation>Centang semua</translation>
    </message>
    <message>
        <source>Tick both</source>
        <translation>Centang keduanya</translation>
    </message>
    <message>
        <source>Tick it</source>
        <translation>Centang</translation>
    </message>
    <message>
        <source>Tick or add what’s still missing; finishing is yours.</source>
        <translation>Centang atau tambahkan yang masih kurang; menyelesaikan adalah keputusan Anda.</translation>
    </message>
    <message>
        <source>Ticked</source>
        <translation>Dicentang</translation>
    </message>
    <message>
        <source>Ticked balance</source>
        <translation>Saldo dicentang</translation>
    </message>
    <message>
        <source>Ticked, owed</source>
        <translation>Dicentang, terutang</translation>
    </message>
    <message>
        <source>Transfer from %@</source>
        <translation>Transfer dari %@</translation>
    </message>
    <message>
        <source>Transfer to %@</source>
        <translation>Transfer ke %@</translation>
    </message>
    <message>
        <source>Two entries add up to the difference</source>
        <translation>Dua entri berjumlah sama dengan selisih</translation>
    </message>
    <message>
        <source>Type the closing balance to start</source>
        <translation>Ketik saldo akhir untuk memulai</translation>
    </message>
    <message>
        <source>Undo this reconciliation to fix its ticks</source>
        <translation>Urungkan rekonsiliasi ini untuk memperbaiki centangnya</translation>
    </message>
    <message>
        <source>Untick all</source>
        <translation>Hapus semua centang</translation>
    </message>
    <message>
        <source>What the card says you owe. If it shows you in credit, type a minus sign.</source>
        <translation>Yang menurut kartu Anda utang. Jika kartu menunjukkan saldo kredit, ketik tanda minus.</translation>
    </message>
    <message>
        <source>What the card says you owe; a minus sign if you’re in credit.</source>
        <translation>Yang menurut kartu Anda utang; tanda minus jika saldo Anda kredit.</translation>
    </message>
    <message>
        <source>With nothing to tick, Finish needs your word that the statement is empty too.</source>
        <translation>Tanpa ada yang perlu dicentang, Selesaikan memerlukan konfirmasi Anda bahwa rekening koran juga kosong.</translation>
    </message>
    <message>
        <source>Worth %@ at today’s rate (%@)</source>
        <translation>Bernilai %@ dengan kurs hari ini (%@)</translation>
    </message>
    <message>
        <source>You confirmed the statement shows no transactions; the entries in the period stay unticked.</source>
        <translation>Anda sudah mengonfirmasi bahwa rekening koran tidak menunjukkan transaksi; entri dalam periode tetap belum dicentang.</translation>
    </message>
    <message>
        <source>closing balance</source>
        <translation>saldo akhir</translation>
    </message>
    <message>
        <source>ends %@</source>
        <translation>berakhir %@</translation>
    </message>
    <message>
        <source>finished %@</source>
        <translation>selesai %@</translation>
    </message>
    <message>
        <source>no transactions</source>
        <translation>tanpa transaksi</translation>
    </message>
    <message>
        <source>prepared by %@</source>
        <translation>disiapkan oleh %@</translation>
    </message>
    <message>
        <source>Search memo, number or amount</source>
        <translation>Cari memo, nomor, atau jumlah</translation>
    </message>
</context>
</TS>
